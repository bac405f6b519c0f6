<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="LoggedInUserInfo_UploadQueue_Not_Empty"><translation>Todavía se están transfiriendo archivos adjuntos al servidor. Cerrar la sesión provoca la pérdida de estos archivos.</translation></message>
    <message id="AttachmentHandler_Unauthorized"><translation>No autorizado.</translation></message>
    <message id="AttachmentHandler_File_Missing"><translation>Falta el archivo en el dispositivo.</translation></message>
    <message id="AttachmentHandler_Download_Failed"><translation>Error en la descarga. Se volverá a intentar más tarde.</translation></message>
    <message id="AttachmentHandler_Download_Multiple_Fails"><translation>La descarga ha fallado varias veces. Se volverá a intentar más tarde.</translation></message>
    <message id="AttachmentHandler_Canceled"><translation>Cancelado. Se volverá a intentar más tarde.</translation></message>
    <message id="AttachmentHandler_Broke_Off"><translation>La transferencia se interrumpió. Se volverá a intentar más tarde.</translation></message>
    <message id="AttachmentHandler_Broke_Off_Repeatedly"><translation>La transferencia se interrumpió varias veces. Se volverá a intentar más tarde.</translation></message>
    <message id="AttachmentHandler_Name_Refused"><translation>El nombre del adjunto no puede nombrar un archivo en este dispositivo.</translation></message>
    <message id="AttachmentHandler_Name_Taken"><translation>Otro adjunto ya tiene este nombre de archivo en este dispositivo.</translation></message>
    <message id="AttachmentHandler_Larger_Than_Declared"><translation>El archivo es más grande de lo anunciado y no se ha guardado.</translation></message>
</context>
</TS>
