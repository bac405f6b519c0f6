<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="AttachmentHandler_Upload_Failed"><translation>Uploaden mislukt. Wordt later opnieuw geprobeerd.</translation></message>
    <message id="AttachmentHandler_Upload_Multiple_Fails"><translation>Uploaden is meerdere keren mislukt. Wordt later opnieuw geprobeerd.</translation></message>
    <message id="AttachmentManager_StartUploadQueueAsync_Upload_failed_BadRequest"><translation>Uploaden mislukt met een foutmelding. Mogelijk is de opslag vol. Wordt later opnieuw geprobeerd.</translation></message>
</context>
</TS>
