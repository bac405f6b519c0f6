<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="ContactElementModel_Update_Call"><translation>Llamar</translation></message>
    <message id="ContactElementModel_Update_Message"><translation>Mensaje</translation></message>
    <message id="ContactElementModel_Update_Route"><translation>Ruta</translation></message>
</context>
</TS>
