<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="CustomizingVersionTitle"><translation>Versión del contenido:</translation></message>
</context>
</TS>
