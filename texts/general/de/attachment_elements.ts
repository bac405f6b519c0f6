<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="AttachmentNotAvailable_Message"><translation>Bitte verwenden Sie „Online öffnen“ im Menü</translation></message>
    <message id="AttachmentNotAvailable_Title"><translation>Der Anhang ist auf diesem Gerät nicht verfügbar</translation></message>
</context>
</TS>
