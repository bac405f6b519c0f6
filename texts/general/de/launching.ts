<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="Launch_CallFailed"><translation>Der Anruf konnte nicht gestartet werden.</translation></message>
    <message id="Launch_RouteFailed"><translation>Die Route konnte nicht auf einer Karte angezeigt werden.</translation></message>
    <message id="Launch_MessageFailed"><translation>Die Nachricht konnte nicht erstellt werden.</translation></message>
    <message id="Launch_AddressFailed"><translation>Die Adresse konnte nicht geöffnet werden.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>Die E-Mail konnte nicht erstellt werden&#10;Fehlermeldung:</translation></message>
    <message id="Mail_NoApplication"><translation>Keine E-Mail-Anwendung verfügbar</translation></message>
</context>
</TS>
