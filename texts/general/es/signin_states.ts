<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="LoginNoConnectionMessage"><translation>Sin conexión con el servidor</translation></message>
    <message id="LoginGenericErrorMessage"><translation>No se puede acceder al servidor. Compruebe su conexión a Internet.&#13;&#10;Si el problema continúa, póngase en contacto con nuestro soporte.</translation></message>
    <message id="Retry"><translation>Reintentar</translation></message>
    <message id="Login_OldData_Title"><translation>Acción necesaria</translation></message>
    <message id="FatalErrorState_Header"><translation>Error inesperado</translation></message>
    <message id="FatalErrorState_Description"><translation>Se ha producido un error inesperado.</translation></message>
    <message id="SignIn_AuthServerAddressUnusable"><translation>La dirección del servicio de inicio de sesión indicada en {0} no se puede usar: "{1}". Pida a su administrador que la corrija.</translation></message>
    <message id="SignIn_AuthServerAddressMissing"><translation>No hay ninguna dirección del servicio de inicio de sesión: falta {0}. Pida a su administrador que la configure.</translation></message>
    <message id="SignIn_SecureStoreUnusable"><translation>No se puede usar el almacén que guarda el usuario que ha iniciado sesión. {0}</translation></message>
    <message id="Logout"><translation>Cerrar sesión</translation></message>
    <message id="LoggedInUserInfo_Offline_Dialog_Text"><translation>Está sin conexión o el servidor no está disponible. Si cierra la sesión, no podrá volver a iniciarla hasta que tenga conexión o el servidor vuelva a estar disponible.</translation></message>
</context>
</TS>
