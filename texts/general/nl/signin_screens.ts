<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="LoginTitle"><translation>Welkom!</translation></message>
    <message id="LoginButtonPrefix"><translation>Aanmelden met</translation></message>
    <message id="EnvironmentSelectionGreetingTitle"><translation>Welkom, {0}!</translation></message>
    <message id="EnvironmentSelectionSubtitle"><translation>Selecteer een omgeving</translation></message>
    <message id="WaitingForLogin"><translation>Wachten op aanmelding in een ander venster.</translation></message>
    <message id="Back"><translation>Terug</translation></message>
</context>
</TS>
