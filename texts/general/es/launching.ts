<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="Launch_CallFailed"><translation>No se ha podido iniciar la llamada.</translation></message>
    <message id="Launch_RouteFailed"><translation>No se ha podido mostrar la ruta en un mapa.</translation></message>
    <message id="Launch_MessageFailed"><translation>No se ha podido crear el mensaje.</translation></message>
    <message id="Launch_AddressFailed"><translation>No se ha podido abrir la dirección.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>No se pudo crear el correo&#10;Mensaje de error:</translation></message>
    <message id="Mail_NoApplication"><translation>No hay ninguna aplicación de correo disponible</translation></message>
</context>
</TS>
