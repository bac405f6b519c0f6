<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="Share_Message"><translation>Wie möchten Sie diese Datei weitergeben?</translation></message>
    <message id="Share_Mail"><translation>Per E-Mail senden</translation></message>
    <message id="Share_OpenWith"><translation>Öffnen mit…</translation></message>
    <message id="Share_SaveCopy"><translation>Kopie speichern…</translation></message>
    <message id="Share_Failed"><translation>Die Datei konnte nicht geteilt werden.</translation></message>
    <message id="Share_NotOffered"><translation>Dieser Desktop bietet diese Art des Teilens nicht an.</translation></message>
</context>
</TS>
