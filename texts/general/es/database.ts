<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="LoggedInUserInfo_OpenModifications_Dialog_Text"><translation>Todavía no se han transferido al servidor todos sus cambios. Si cierra la sesión, se perderán esos datos.</translation></message>
    <message id="Login_OldData_Details"><translation>Se ha producido un problema poco habitual en el almacenamiento local de la aplicación. Reinicie la aplicación e inicie sesión de nuevo. Si el problema continúa, reinstale la aplicación e inicie sesión de nuevo.</translation></message>
</context>
</TS>
