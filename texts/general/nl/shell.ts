<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="More"><translation>Meer</translation></message>
    <message id="NoActionsAvailable"><translation>Geen acties beschikbaar</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_activated"><translation>Gesplitste weergave ingeschakeld</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_deactivated"><translation>Gesplitste weergave uitgeschakeld</translation></message>
    <message id="IAmOrbek"><translation>Hallo, ik ben Orbek,&#13;&#10;uw persoonlijke assistent</translation></message>
    <message id="OrbekSupportsYou"><translation>Ik ondersteun u bij uw dagelijkse taken.</translation></message>
    <message id="OrbekWorksForYou"><translation>Ik werk voor u op de achtergrond en lever informatie en acties die bij de context passen.</translation></message>
    <message id="OrbekNotFullyActivated"><translation>Ik ben nog niet volledig geactiveerd. Blijf op de hoogte en volg mijn voortgang.</translation></message>
    <message id="CommandLineArgumentsTitle"><translation>Opdrachtregelargumenten:</translation></message>
    <message id="ApplicationLink_CannotOpen"><translation>Deze link kan niet worden geopend.</translation></message>
</context>
</TS>
