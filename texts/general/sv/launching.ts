<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="Launch_CallFailed"><translation>Samtalet kunde inte startas.</translation></message>
    <message id="Launch_RouteFailed"><translation>Rutten kunde inte visas på en karta.</translation></message>
    <message id="Launch_MessageFailed"><translation>Meddelandet kunde inte skapas.</translation></message>
    <message id="Launch_AddressFailed"><translation>Adressen kunde inte öppnas.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>E-postmeddelandet kunde inte skapas&#10;Felmeddelande:</translation></message>
    <message id="Mail_NoApplication"><translation>Inget e-postprogram tillgängligt</translation></message>
</context>
</TS>
