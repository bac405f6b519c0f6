<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="OpenAddress_NoApplication"><translation>Inget program på den här datorn kunde öppna det här.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>E-postmeddelandet kunde inte skapas&#10;Felmeddelande:</translation></message>
    <message id="Mail_NoApplication"><translation>Inget e-postprogram tillgängligt</translation></message>
</context>
</TS>
