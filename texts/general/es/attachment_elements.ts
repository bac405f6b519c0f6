<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="AttachmentNotAvailable_Message"><translation>Utilice «Abrir en línea» en el menú</translation></message>
    <message id="AttachmentNotAvailable_Title"><translation>El adjunto no está disponible en este dispositivo</translation></message>
</context>
</TS>
