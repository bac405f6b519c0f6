<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="More"><translation>Altro</translation></message>
    <message id="NoActionsAvailable"><translation>Nessuna azione disponibile</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_activated"><translation>Vista divisa attivata</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_deactivated"><translation>Vista divisa disattivata</translation></message>
    <message id="IAmOrbek"><translation>Ciao, sono Orbek,&#13;&#10;il tuo assistente personale</translation></message>
    <message id="OrbekSupportsYou"><translation>Ti aiuto nelle tue attività quotidiane.</translation></message>
    <message id="OrbekWorksForYou"><translation>Lavoro per te in background e ti fornisco informazioni e azioni in base al contesto.</translation></message>
    <message id="OrbekNotFullyActivated"><translation>Non sono ancora del tutto attivo. Resta sintonizzato e segui i miei progressi.</translation></message>
    <message id="CommandLineArgumentsTitle"><translation>Argomenti della riga di comando:</translation></message>
    <message id="ApplicationLink_CannotOpen"><translation>Impossibile aprire questo link.</translation></message>
</context>
</TS>
