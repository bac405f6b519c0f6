<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="LoginTitle"><translation>Welcome!</translation></message>
    <message id="LoginButtonPrefix"><translation>Sign In With</translation></message>
    <message id="EnvironmentSelectionGreetingTitle"><translation>Welcome, {0}!</translation></message>
    <message id="EnvironmentSelectionSubtitle"><translation>Select an environment</translation></message>
    <message id="WaitingForLogin"><translation>Waiting for login in another window.</translation></message>
    <message id="Back"><translation>Back</translation></message>
</context>
</TS>
