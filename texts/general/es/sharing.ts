<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="Share_Message"><translation>¿Cómo quiere compartir este archivo?</translation></message>
    <message id="Share_Mail"><translation>Enviar por correo</translation></message>
    <message id="Share_OpenWith"><translation>Abrir con…</translation></message>
    <message id="Share_SaveCopy"><translation>Guardar una copia…</translation></message>
    <message id="Share_Failed"><translation>No se ha podido compartir el archivo.</translation></message>
    <message id="Share_NotOffered"><translation>Este escritorio no ofrece esa forma de compartir.</translation></message>
</context>
</TS>
