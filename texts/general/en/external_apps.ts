<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="OpenAddress_NoApplication"><translation>No application on this computer could open this.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>Mail could not be created&#10;Error Message was:</translation></message>
    <message id="Mail_NoApplication"><translation>Mail application not available</translation></message>
</context>
</TS>
