<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="LoginFailedCorruptUserdata"><translation>Lamentablemente, no se ha podido iniciar sesión. Si el problema continúa, póngase en contacto con nuestro soporte y envíenos un informe de diagnóstico.</translation></message>
    <message id="EnvironmentNotFound"><translation>Ya no tiene acceso al entorno seleccionado ({0}). El entorno se ha eliminado o se ha revocado su autorización de acceso. Puede cerrar la sesión o ponerse en contacto con su administrador del sistema para recuperar el acceso.</translation></message>
    <message id="MultitenantHubLogoutNeeded"><translation>El servidor hub se ha modificado para admitir varios entornos. Debe cerrar la sesión y volver a iniciarla.</translation></message>
    <message id="SslPolicyErrors"><translation>No se ha podido establecer una conexión segura con el servidor. Si la inspección SSL está activada, desactívela para los servicios necesarios. &#13;&#10;&#13;&#10;Nombre del certificado raíz que no es de confianza: {0}</translation></message>
    <message id="NoConnectionErrorMessage"><translation>Lo sentimos, parece que el servidor tiene un problema. Inténtelo de nuevo más tarde.&#13;&#10;Si el problema continúa, póngase en contacto con nuestro soporte.</translation></message>
    <message id="CorrectTimeOnDevice"><translation>Es posible que la hora del sistema de su dispositivo no sea correcta. Corrija la hora o active el ajuste automático de la hora.</translation></message>
    <message id="Unknown_Error"><translation>Se ha producido un error inesperado</translation></message>
    <message id="BackendDoesNotSupportTambrel"><translation>El backend seleccionado no está configurado por completo para TAMBREL.</translation></message>
    <message id="UserChangedOnRestoreRefresh"><translation>En este momento no puede iniciar sesión con otro usuario. Inicie sesión con {0}.</translation></message>
    <message id="ReloginHeader"><translation>La autenticación ha caducado</translation></message>
    <message id="ReloginDescription"><translation>Vuelva a iniciar sesión con sus últimos datos de acceso ({0})</translation></message>
    <message id="Relogin"><translation>Volver a iniciar sesión</translation></message>
    <message id="InfrastructureChange"><translation>Cambio de infraestructura</translation></message>
    <message id="SignInReturnToApplication"><translation>El inicio de sesión continúa en Tambrel. Puede cerrar esta página.</translation></message>
    <message id="SignInWithoutRefreshToken"><translation>El servicio de inicio de sesión no emitió un inicio de sesión duradero: tendrá que iniciar sesión de nuevo cada vez que abra Tambrel. Su administrador puede activar los tokens de actualización para Tambrel.</translation></message>
    <message id="SignInRefused_AccessDenied"><translation>El servicio de inicio de sesión denegó el acceso a esta cuenta. Pregunte a su administrador si puede usar Tambrel.</translation></message>
    <message id="SignInRefused_ServerError"><translation>El servicio de inicio de sesión tuvo un error propio. Vuelva a intentarlo más tarde.</translation></message>
    <message id="SignInRefused_TemporarilyUnavailable"><translation>El servicio de inicio de sesión está saturado o en mantenimiento. Vuelva a intentarlo en unos minutos.</translation></message>
    <message id="SignInRefused_InvalidClient"><translation>El servicio de inicio de sesión no acepta Tambrel con su configuración actual. Avise a su administrador.</translation></message>
    <message id="SignInRefused_LoginRequired"><translation>El servicio de inicio de sesión necesita que vuelva a iniciar sesión en su página. Pulse el botón e introduzca sus datos de acceso.</translation></message>
    <message id="SignInRefused_Other"><translation>El servicio de inicio de sesión rechazó el inicio de sesión («{0}»). Avise a su administrador.</translation></message>
    <message id="SignInPageUnreachable_Header"><translation>No se puede acceder a la página de inicio de sesión</translation></message>
    <message id="SignInPageUnreachable_Text"><translation>El servicio de inicio de sesión no respondió ({0}). Compruebe la conexión del dispositivo y vuelva a intentarlo; si la conexión funciona, puede que el servicio no esté disponible por un tiempo.</translation></message>
</context>
</TS>
