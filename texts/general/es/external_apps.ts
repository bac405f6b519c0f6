<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="OpenAddress_NoApplication"><translation>Ninguna aplicación de este equipo ha podido abrirlo.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>No se pudo crear el correo&#10;Mensaje de error:</translation></message>
    <message id="Mail_NoApplication"><translation>No hay ninguna aplicación de correo disponible</translation></message>
</context>
</TS>
