<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="OpenAddress_NoApplication"><translation>Ninguna aplicación de este equipo ha podido abrirlo.</translation></message>
</context>
</TS>
