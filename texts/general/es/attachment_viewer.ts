<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="AttachmentViewer_Pending"><translation>Descarga pendiente.</translation></message>
    <message id="WaitingForPreviousDownload"><translation>Esperando a que termine la descarga anterior</translation></message>
    <message id="AttachmentViewer_Progress"><translation>{0} de {1}</translation></message>
    <message id="AttachmentViewer_Error_xFailed"><translation>{0} ha fallado</translation></message>
    <message id="AttachmentViewer_Error_Temp"><translation>Reintentando {0} en un momento {1}% {2} de {3}</translation></message>
    <message id="AttachmentViewer_Error_Temp_short"><translation>Reintentando {0} en un momento.</translation></message>
    <message id="Upload"><translation>cargar</translation></message>
    <message id="Download"><translation>descargar</translation></message>
    <message id="AttachmentViewer_Unsupported"><translation>Tipo de archivo no compatible</translation></message>
    <message id="AttachmentViewer_Unsupported_Extended"><translation>Este tipo de archivo no se puede ver en el visor interno.</translation></message>
    <message id="RemoteModel_Text_Downloading_attachments_not_supported"><translation>Todavía no se admite la descarga de archivos adjuntos en el visor.</translation></message>
</context>
</TS>
