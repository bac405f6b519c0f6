<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="NativeDemoViewModel_PopupMenuCommand_Option_Not_Available"><translation>Opción No Disponible</translation></message>
</context>
</TS>
