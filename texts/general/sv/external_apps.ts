<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="OpenAddress_NoApplication"><translation>Inget program på den här datorn kunde öppna det här.</translation></message>
</context>
</TS>
