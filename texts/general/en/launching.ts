<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="Launch_CallFailed"><translation>The call could not be started.</translation></message>
    <message id="Launch_RouteFailed"><translation>The route could not be shown on a map.</translation></message>
    <message id="Launch_MessageFailed"><translation>The message could not be created.</translation></message>
    <message id="Launch_AddressFailed"><translation>The address could not be opened.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>Mail could not be created&#10;Error Message was:</translation></message>
    <message id="Mail_NoApplication"><translation>Mail application not available</translation></message>
</context>
</TS>
