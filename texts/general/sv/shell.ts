<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="More"><translation>Mer</translation></message>
    <message id="NoActionsAvailable"><translation>Inga åtgärder tillgängliga</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_activated"><translation>Delad vy aktiverad</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_deactivated"><translation>Delad vy avaktiverad</translation></message>
    <message id="IAmOrbek"><translation>Hej, jag är Orbek,&#13;&#10;din personliga assistent</translation></message>
    <message id="OrbekSupportsYou"><translation>Jag hjälper dig med dina dagliga uppgifter.</translation></message>
    <message id="OrbekWorksForYou"><translation>Jag arbetar för dig i bakgrunden och ger dig information och åtgärder som passar sammanhanget.</translation></message>
    <message id="OrbekNotFullyActivated"><translation>Jag är inte helt aktiverad än. Håll utkik och följ mina framsteg.</translation></message>
    <message id="CommandLineArgumentsTitle"><translation>Kommandoradsargument:</translation></message>
    <message id="ApplicationLink_CannotOpen"><translation>Länken kan inte öppnas.</translation></message>
</context>
</TS>
