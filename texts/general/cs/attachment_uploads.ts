<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="AttachmentHandler_Upload_Failed"><translation>Nahrání se nezdařilo. Bude zopakováno později.</translation></message>
    <message id="AttachmentHandler_Upload_Multiple_Fails"><translation>Nahrání se opakovaně nezdařilo. Bude zopakováno později.</translation></message>
    <message id="AttachmentManager_StartUploadQueueAsync_Upload_failed_BadRequest"><translation>Nahrání se nezdařilo s chybovou zprávou. Úložiště může být plné. Bude zopakováno později.</translation></message>
</context>
</TS>
