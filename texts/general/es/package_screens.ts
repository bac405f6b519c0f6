<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="DownloadFailed_Title"><translation>Error de inicialización</translation></message>
    <message id="DownloadFailed_Title_WithBackup"><translation>Error de actualización</translation></message>
    <message id="DownloadFailed_Title_HubBusy"><translation>El servidor no puede procesar solicitudes en este momento</translation></message>
    <message id="DownloadFailed_Error_DefaultError"><translation>La inicialización ha fallado.&#13;&#10;&#13;&#10;Puede volver a intentarlo. No podrá usar la aplicación hasta que la inicialización haya finalizado.&#13;&#10;&#13;&#10;Si el problema continúa, póngase en contacto con su equipo de soporte y envíenos un informe de diagnóstico.</translation></message>
    <message id="DownloadFailed_Error_DefaultError_WithBackup"><translation>Puede volver a intentar la actualización o seguir trabajando con su configuración actual; en ese caso, la actualización se volverá a intentar la próxima vez que inicie la aplicación. Hasta entonces no recibirá datos nuevos; los cambios en los datos ya recibidos se seguirán enviando.&#13;&#10;&#13;&#10;Si el problema continúa, póngase en contacto con su soporte y envíenos un informe de diagnóstico.</translation></message>
    <message id="DownloadFailed_Error_Auth"><translation>La inicialización ha fallado.&#13;&#10;&#13;&#10;Puede volver a intentarlo. No podrá usar la aplicación hasta que se haya completado la inicialización.&#13;&#10;&#13;&#10;Si el problema continúa, póngase en contacto con su equipo de soporte y envíenos un informe de diagnóstico.</translation></message>
    <message id="DownloadFailed_Error_Auth_WithBackup"><translation>Puede volver a intentar la actualización o seguir trabajando con su configuración actual; en ese caso, la actualización se volverá a intentar la próxima vez que inicie la aplicación. Hasta entonces no recibirá datos nuevos; los cambios en los datos ya recibidos se seguirán enviando.&#13;&#10;&#13;&#10;Si el problema continúa, póngase en contacto con su soporte y envíenos un informe de diagnóstico.</translation></message>
    <message id="DownloadFailed_Error_HubBusyError"><translation>Vuelva a intentar la inicialización más tarde. No podrá usar la aplicación hasta que se haya realizado la inicialización.&#13;&#10;Si el problema continúa, póngase en contacto con su soporte y envíenos un informe de diagnóstico.</translation></message>
    <message id="DownloadFailed_Error_HubBusyErrorWithBackup"><translation>Puede volver a intentar la actualización más tarde o seguir trabajando con su configuración actual; en ese caso, la actualización se volverá a intentar la próxima vez que inicie la aplicación. Hasta entonces no recibirá datos nuevos; los cambios en los datos ya recibidos se seguirán enviando.&#13;&#10;&#13;&#10;Si el problema continúa, póngase en contacto con su soporte y envíenos un informe de diagnóstico.</translation></message>
    <message id="ContinueWorking"><translation>Seguir trabajando</translation></message>
    <message id="CloseApp"><translation>Cerrar</translation></message>
    <message id="App_Update_Required"><translation>Es necesario actualizar la aplicación</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded"><translation>Hay una actualización de contenido disponible. Actualice la aplicación a la última versión para usar el nuevo contenido.&#13;&#10;&#13;&#10;Para actualizarla, cierre la aplicación y descargue la nueva versión desde la App Store.</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded_WithBackup"><translation>Hay una actualización de contenido disponible. Actualice la aplicación a la última versión para usar el nuevo contenido.&#13;&#10;&#13;&#10;Si ahora no es posible actualizar la aplicación, puede seguir trabajando con la versión instalada. En ese caso, el nuevo contenido no estará disponible.&#13;&#10;&#13;&#10;Para actualizarla, cierre la aplicación y descargue la nueva versión desde la App Store.</translation></message>
    <message id="DownloadFailed_Error_NotLoggedIn"><translation>Algo ha fallado tras procesar los datos de inicio de sesión. Normalmente se soluciona iniciando sesión de nuevo. Si el problema continúa, póngase en contacto con el soporte y considere enviar un informe.</translation></message>
    <message id="Download_Messages"><translation>Descargando datos\n&#10;Descargando datos\n&#10;Descargando datos\n&#10;Descargando datos</translation></message>
    <message id="LoadingEnvironment"><translation>Cargando el entorno</translation></message>
    <message id="DownloadViewModel_message_from_assistant"><translation>Hola, {0}, soy su asistente.&#10;Un momento, estoy adaptando la aplicación a las necesidades de su empresa.</translation></message>
    <message id="PreDownloadPromptHeader"><translation>Descarga necesaria</translation></message>
    <message id="PreDownloadPromptText"><translation>Para adaptar la aplicación a las necesidades de su empresa, es necesario descargar un paquete de configuración {0}.</translation></message>
    <message id="Continue"><translation>Continuar</translation></message>
    <message id="HotReloadStatusModel_Disclaimer__experimental_feature_MESSAGE"><translation>(Esta es una función experimental. Si ocurre algo extraño, puede que no sea culpa suya, sino nuestra. En ese caso, reinicie.)</translation></message>
    <message id="DatamodelMismatchError"><translation>Es necesario reiniciar la aplicación. Hay una actualización disponible.</translation></message>
    <message id="SyncDelayedIssue"><translation>La sincronización falla desde hace 2 h. Considere reiniciar.</translation></message>
    <message id="PackageUpdateNotStarted"><translation>La actualización no se inició: {0}. Trabaja con la configuración anterior; reinicie para volver a intentarlo.</translation></message>
    <message id="DownloadFailed_Cause"><translation>Causa: {0}</translation></message>
    <message id="HotReloadStatus"><translation>Recarga en caliente {0}</translation></message>
</context>
</TS>
