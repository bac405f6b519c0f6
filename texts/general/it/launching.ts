<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="Launch_CallFailed"><translation>Impossibile avviare la chiamata.</translation></message>
    <message id="Launch_RouteFailed"><translation>Impossibile mostrare il percorso su una mappa.</translation></message>
    <message id="Launch_MessageFailed"><translation>Impossibile creare il messaggio.</translation></message>
    <message id="Launch_AddressFailed"><translation>Impossibile aprire l&apos;indirizzo.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>Impossibile creare l'e-mail&#10;Messaggio di errore:</translation></message>
    <message id="Mail_NoApplication"><translation>Nessuna applicazione di posta disponibile</translation></message>
</context>
</TS>
