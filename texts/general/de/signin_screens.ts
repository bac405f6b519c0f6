<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="LoginTitle"><translation>Willkommen!</translation></message>
    <message id="LoginButtonPrefix"><translation>Anmelden mit</translation></message>
    <message id="EnvironmentSelectionGreetingTitle"><translation>Willkommen, {0}!</translation></message>
    <message id="EnvironmentSelectionSubtitle"><translation>Wählen Sie eine Umgebung</translation></message>
    <message id="WaitingForLogin"><translation>Warten auf die Anmeldung in einem anderen Fenster.</translation></message>
    <message id="Back"><translation>Zurück</translation></message>
</context>
</TS>
