<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="More"><translation>Více</translation></message>
    <message id="NoActionsAvailable"><translation>Žádné akce nejsou k dispozici</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_activated"><translation>Rozdělené zobrazení zapnuto</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_deactivated"><translation>Rozdělené zobrazení vypnuto</translation></message>
    <message id="IAmOrbek"><translation>Dobrý den, jsem Orbek,&#13;&#10;váš osobní asistent</translation></message>
    <message id="OrbekSupportsYou"><translation>Pomáhám vám s každodenními úkoly.</translation></message>
    <message id="OrbekWorksForYou"><translation>Pracuji pro vás na pozadí a poskytuji informace a akce podle kontextu.</translation></message>
    <message id="OrbekNotFullyActivated"><translation>Ještě nejsem plně aktivován. Zůstaňte naladěni a sledujte můj pokrok.</translation></message>
    <message id="CommandLineArgumentsTitle"><translation>Argumenty příkazového řádku:</translation></message>
    <message id="ApplicationLink_CannotOpen"><translation>Tento odkaz nelze otevřít.</translation></message>
</context>
</TS>
