<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="ValidationFunctionBroken"><translation>Problema de configuración. Póngase en contacto con su administrador.</translation></message>
</context>
</TS>
