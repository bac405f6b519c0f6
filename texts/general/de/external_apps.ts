<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="OpenAddress_NoApplication"><translation>Keine Anwendung auf diesem Computer konnte das öffnen.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>Die E-Mail konnte nicht erstellt werden&#10;Fehlermeldung:</translation></message>
    <message id="Mail_NoApplication"><translation>Keine E-Mail-Anwendung verfügbar</translation></message>
</context>
</TS>
