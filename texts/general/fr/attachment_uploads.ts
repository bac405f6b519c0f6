<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="AttachmentHandler_Upload_Failed"><translation>Échec de l'envoi. Nouvel essai plus tard.</translation></message>
    <message id="AttachmentHandler_Upload_Multiple_Fails"><translation>L'envoi a échoué plusieurs fois. Nouvel essai plus tard.</translation></message>
    <message id="AttachmentManager_StartUploadQueueAsync_Upload_failed_BadRequest"><translation>L'envoi a échoué avec un message d'erreur. L'espace de stockage est peut-être plein. Nouvel essai plus tard.</translation></message>
</context>
</TS>
