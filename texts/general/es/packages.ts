<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="CustomizingVersionTitle"><translation>Versión del contenido:</translation></message>
    <message id="CustomizingInitializationError"><translation>Error de inicialización de la personalización</translation></message>
</context>
</TS>
