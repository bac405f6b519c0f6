<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="ApiDurationFormat"><translation>{1}:{2}</translation></message>
    <message id="ApiDurationFormatWithDays"><translation>{0} d {1}:{2}</translation></message>
    <message id="Cancel"><translation>Cancelar</translation></message>
    <message id="ErrorDescription"><translation>Lo sentimos, no ha funcionado.</translation></message>
    <message id="ErrorTitle"><translation>Se ha producido un error</translation></message>
    <message id="Ok"><translation>Aceptar</translation></message>
</context>
</TS>
