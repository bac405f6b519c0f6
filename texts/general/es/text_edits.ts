<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="CharMaxCountExceeded"><translation>Se ha superado el número máximo de caracteres</translation></message>
</context>
</TS>
