<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="More"><translation>Más</translation></message>
    <message id="NoActionsAvailable"><translation>No hay acciones disponibles</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_activated"><translation>Vista dividida activada</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_deactivated"><translation>Vista dividida desactivada</translation></message>
    <message id="IAmOrbek"><translation>Hola, soy Orbek,&#13;&#10;su asistente personal</translation></message>
    <message id="OrbekSupportsYou"><translation>Le ayudo en sus tareas diarias.</translation></message>
    <message id="OrbekWorksForYou"><translation>Trabajo para usted en segundo plano y le ofrezco información y acciones según el contexto.</translation></message>
    <message id="OrbekNotFullyActivated"><translation>Todavía no estoy activado del todo. Esté atento y siga mis progresos.</translation></message>
    <message id="CommandLineArgumentsTitle"><translation>Argumentos de la línea de comandos:</translation></message>
    <message id="ApplicationLink_CannotOpen"><translation>No se puede abrir este enlace.</translation></message>
</context>
</TS>
