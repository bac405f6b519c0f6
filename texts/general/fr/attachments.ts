<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="LoggedInUserInfo_UploadQueue_Not_Empty"><translation>Des pièces jointes sont encore en cours d'envoi au serveur. Se déconnecter entraîne la perte de ces fichiers.</translation></message>
    <message id="AttachmentHandler_Unauthorized"><translation>Non autorisé.</translation></message>
    <message id="AttachmentHandler_File_Missing"><translation>Le fichier est absent de l'appareil.</translation></message>
    <message id="AttachmentHandler_Download_Failed"><translation>Échec du téléchargement. Nouvel essai plus tard.</translation></message>
    <message id="AttachmentHandler_Download_Multiple_Fails"><translation>Le téléchargement a échoué plusieurs fois. Nouvel essai plus tard.</translation></message>
    <message id="AttachmentHandler_Canceled"><translation>Annulé. Nouvel essai plus tard.</translation></message>
    <message id="AttachmentHandler_Broke_Off"><translation>Le transfert s'est interrompu. Nouvelle tentative plus tard.</translation></message>
    <message id="AttachmentHandler_Broke_Off_Repeatedly"><translation>Le transfert s'est interrompu plusieurs fois. Nouvelle tentative plus tard.</translation></message>
    <message id="AttachmentHandler_Name_Refused"><translation>Le nom de la pièce jointe ne peut pas nommer un fichier sur cet appareil.</translation></message>
    <message id="AttachmentHandler_Name_Taken"><translation>Une autre pièce jointe porte déjà ce nom de fichier sur cet appareil.</translation></message>
    <message id="AttachmentHandler_Larger_Than_Declared"><translation>Le fichier est plus grand qu'annoncé et n'a pas été enregistré.</translation></message>
</context>
</TS>
