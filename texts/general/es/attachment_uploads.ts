<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="AttachmentHandler_Upload_Failed"><translation>La subida ha fallado. Se volverá a intentar más tarde.</translation></message>
    <message id="AttachmentHandler_Upload_Multiple_Fails"><translation>La subida ha fallado varias veces. Se volverá a intentar más tarde.</translation></message>
    <message id="AttachmentManager_StartUploadQueueAsync_Upload_failed_BadRequest"><translation>La subida ha fallado con un mensaje de error. Puede que el almacenamiento esté lleno. Se volverá a intentar más tarde.</translation></message>
</context>
</TS>
