<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="More"><translation>Mehr</translation></message>
    <message id="NoActionsAvailable"><translation>Keine Aktionen verfügbar</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_activated"><translation>Geteilte Ansicht aktiviert</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_deactivated"><translation>Geteilte Ansicht deaktiviert</translation></message>
    <message id="IAmOrbek"><translation>Hallo, ich bin Orbek,&#13;&#10;Ihr persönlicher Assistent</translation></message>
    <message id="OrbekSupportsYou"><translation>Ich unterstütze Sie bei Ihren täglichen Aufgaben.</translation></message>
    <message id="OrbekWorksForYou"><translation>Ich arbeite für Sie im Hintergrund und liefere Informationen und Aktionen passend zum Kontext.</translation></message>
    <message id="OrbekNotFullyActivated"><translation>Ich bin noch nicht vollständig aktiviert. Bleiben Sie dran und verfolgen Sie meine Fortschritte.</translation></message>
    <message id="CommandLineArgumentsTitle"><translation>Befehlszeilenargumente:</translation></message>
    <message id="ApplicationLink_CannotOpen"><translation>Dieser Link kann nicht geöffnet werden.</translation></message>
</context>
</TS>
