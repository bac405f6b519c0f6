<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="Accessible_Assistant"><translation>Asistente</translation></message>
    <message id="Accessible_Maximize"><translation>Maximizar</translation></message>
    <message id="Accessible_Minimize"><translation>Minimizar</translation></message>
    <message id="Accessible_Menu"><translation>Menú</translation></message>
    <message id="Accessible_Hours"><translation>Horas</translation></message>
    <message id="Accessible_Minutes"><translation>Minutos</translation></message>
    <message id="Accessible_DayPeriod"><translation>a. m. o p. m.</translation></message>
    <message id="Accessible_ScanBarcode"><translation>Escanear código de barras</translation></message>
    <message id="Accessible_WizardProgress"><translation>Progreso del asistente</translation></message>
    <message id="Accessible_ClearSearch"><translation>Borrar la búsqueda</translation></message>
    <message id="Accessible_OpenInBrowser"><translation>Abrir en el navegador</translation></message>
    <message id="Accessible_Increase"><translation>Aumentar</translation></message>
    <message id="Accessible_Decrease"><translation>Disminuir</translation></message>
    <message id="Accessible_OpenDatePicker"><translation>Elegir una fecha</translation></message>
    <message id="Accessible_OpenTimePicker"><translation>Elegir una hora</translation></message>
    <message id="Accessible_PageContent"><translation>Contenido de la página</translation></message>
    <message id="Accessible_Search"><translation>Buscar</translation></message>
    <message id="Accessible_AttachmentOnDevice"><translation>En este dispositivo</translation></message>
    <message id="Accessible_AttachmentWaitingForDownload"><translation>Esperando la descarga</translation></message>
    <message id="Accessible_AttachmentWaitingForUpload"><translation>Esperando la subida</translation></message>
    <message id="Accessible_AttachmentDownloading"><translation>Descargando</translation></message>
    <message id="Accessible_AttachmentUploading"><translation>Subiendo</translation></message>
    <message id="Accessible_AttachmentFailed"><translation>Error en la transferencia</translation></message>
    <message id="Accessible_AttachmentOnServer"><translation>Solo en el servidor</translation></message>
    <message id="Accessible_AttachmentUnknown"><translation>Desconocido en este dispositivo</translation></message>
    <message id="Accessible_ClearEntry"><translation>Borrar</translation></message>
    <message id="Accessible_ToggleSign"><translation>Cambiar signo</translation></message>
    <message id="Accessible_Tabs"><translation>Pestañas</translation></message>
    <message id="Accessible_InProgress"><translation>En curso</translation></message>
    <message id="Accessible_WizardStep"><translation>Paso {0}</translation></message>
    <message id="Accessible_SignInPage"><translation>Página de inicio de sesión</translation></message>
    <message id="Accessible_MoreOf"><translation>Más de {0}</translation></message>
    <message id="Accessible_StateOf"><translation>{0}: {1}</translation></message>
</context>
</TS>
