<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="LoginTitle"><translation>Vítejte!</translation></message>
    <message id="LoginButtonPrefix"><translation>Přihlásit se pomocí</translation></message>
    <message id="EnvironmentSelectionGreetingTitle"><translation>Vítejte, {0}!</translation></message>
    <message id="EnvironmentSelectionSubtitle"><translation>Vyberte prostředí</translation></message>
    <message id="WaitingForLogin"><translation>Čeká se na přihlášení v jiném okně.</translation></message>
    <message id="Back"><translation>Zpět</translation></message>
</context>
</TS>
