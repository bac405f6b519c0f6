<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="AttachmentHandler_Upload_Failed"><translation>Caricamento non riuscito. Verrà ritentato più tardi.</translation></message>
    <message id="AttachmentHandler_Upload_Multiple_Fails"><translation>Caricamento non riuscito più volte. Verrà ritentato più tardi.</translation></message>
    <message id="AttachmentManager_StartUploadQueueAsync_Upload_failed_BadRequest"><translation>Caricamento non riuscito con un messaggio di errore. Lo spazio di archiviazione potrebbe essere esaurito. Verrà ritentato più tardi.</translation></message>
</context>
</TS>
