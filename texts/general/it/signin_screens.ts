<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="LoginTitle"><translation>Ti diamo il benvenuto!</translation></message>
    <message id="LoginButtonPrefix"><translation>Accedi con</translation></message>
    <message id="EnvironmentSelectionGreetingTitle"><translation>Ti diamo il benvenuto, {0}!</translation></message>
    <message id="EnvironmentSelectionSubtitle"><translation>Seleziona un ambiente</translation></message>
    <message id="WaitingForLogin"><translation>In attesa dell&apos;accesso in un&apos;altra finestra.</translation></message>
    <message id="Back"><translation>Indietro</translation></message>
</context>
</TS>
