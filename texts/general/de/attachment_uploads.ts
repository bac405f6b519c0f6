<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="AttachmentHandler_Upload_Failed"><translation>Upload fehlgeschlagen. Wird später erneut versucht.</translation></message>
    <message id="AttachmentHandler_Upload_Multiple_Fails"><translation>Upload mehrfach fehlgeschlagen. Wird später erneut versucht.</translation></message>
    <message id="AttachmentManager_StartUploadQueueAsync_Upload_failed_BadRequest"><translation>Upload mit Fehlermeldung fehlgeschlagen. Das kann bedeuten, dass der Speicher voll ist. Wird später erneut versucht.</translation></message>
</context>
</TS>
