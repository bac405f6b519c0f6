<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="Previous"><translation>Anterior</translation></message>
    <message id="Next"><translation>Siguiente</translation></message>
    <message id="Navigation"><translation>Navegación</translation></message>
</context>
</TS>
