<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="AttachmentNotAvailable_Message"><translation>Usa «Apri online» dal menu</translation></message>
    <message id="AttachmentNotAvailable_Title"><translation>L’allegato non è disponibile su questo dispositivo</translation></message>
</context>
</TS>
