<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="LoginTitle"><translation>¡Le damos la bienvenida!</translation></message>
    <message id="LoginButtonPrefix"><translation>Iniciar sesión con</translation></message>
    <message id="EnvironmentSelectionGreetingTitle"><translation>¡Le damos la bienvenida, {0}!</translation></message>
    <message id="EnvironmentSelectionSubtitle"><translation>Seleccione un entorno</translation></message>
    <message id="WaitingForLogin"><translation>Esperando el inicio de sesión en otra ventana.</translation></message>
    <message id="Back"><translation>Atrás</translation></message>
</context>
</TS>
