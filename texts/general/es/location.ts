<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="Alert_GotIt"><translation>Entendido</translation></message>
    <message id="PermissionRequest"><translation>Solicitud de permiso</translation></message>
</context>
</TS>
