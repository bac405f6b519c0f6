<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="LoginTitle"><translation>Välkommen!</translation></message>
    <message id="LoginButtonPrefix"><translation>Logga in med</translation></message>
    <message id="EnvironmentSelectionGreetingTitle"><translation>Välkommen, {0}!</translation></message>
    <message id="EnvironmentSelectionSubtitle"><translation>Välj en miljö</translation></message>
    <message id="WaitingForLogin"><translation>Väntar på inloggning i ett annat fönster.</translation></message>
    <message id="Back"><translation>Tillbaka</translation></message>
</context>
</TS>
