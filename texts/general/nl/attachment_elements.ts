<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="AttachmentNotAvailable_Message"><translation>Gebruik "Online openen" in het menu</translation></message>
    <message id="AttachmentNotAvailable_Title"><translation>De bijlage is niet beschikbaar op dit apparaat</translation></message>
</context>
</TS>
