<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="AttachmentHandler_Upload_Failed"><translation>Uppladdningen misslyckades. Försöker igen senare.</translation></message>
    <message id="AttachmentHandler_Upload_Multiple_Fails"><translation>Uppladdningen misslyckades flera gånger. Försöker igen senare.</translation></message>
    <message id="AttachmentManager_StartUploadQueueAsync_Upload_failed_BadRequest"><translation>Uppladdningen misslyckades med ett felmeddelande. Lagringsutrymmet kan vara fullt. Försöker igen senare.</translation></message>
</context>
</TS>
