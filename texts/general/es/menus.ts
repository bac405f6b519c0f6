<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="ButtonClose"><translation>Cerrar</translation></message>
    <message id="ButtonOpen"><translation>Abrir</translation></message>
    <message id="MenuEntryStillBusy"><translation>La entrada de menú anterior sigue ocupada; esta se abre de todos modos</translation></message>
    <message id="MenuItemDisabledMessage"><translation>Opción no disponible</translation></message>
    <message id="PopupMenuOpenError"><translation>Se produjo un error al abrir el menú emergente.</translation></message>
</context>
</TS>
