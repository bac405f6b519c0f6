<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="AttachmentViewer_Pending"><translation>Téléchargement en attente.</translation></message>
    <message id="WaitingForPreviousDownload"><translation>En attente de la fin du téléchargement précédent</translation></message>
    <message id="AttachmentViewer_Progress"><translation>{0} sur {1}</translation></message>
    <message id="AttachmentViewer_Error_xFailed"><translation>Échec : {0}</translation></message>
    <message id="AttachmentViewer_Error_Temp"><translation>Nouvelle tentative de {0} dans un instant {1}% {2} sur {3}</translation></message>
    <message id="AttachmentViewer_Error_Temp_short"><translation>Nouvelle tentative de {0} dans un instant.</translation></message>
    <message id="Upload"><translation>chargement</translation></message>
    <message id="Download"><translation>téléchargement</translation></message>
    <message id="AttachmentViewer_Unsupported"><translation>Type de fichier non pris en charge</translation></message>
    <message id="AttachmentViewer_Unsupported_Extended"><translation>Ce type de fichier ne peut pas être affiché dans la visionneuse interne.</translation></message>
    <message id="RemoteModel_Text_Downloading_attachments_not_supported"><translation>Le téléchargement des pièces jointes dans la visionneuse n&apos;est pas encore pris en charge.</translation></message>
</context>
</TS>
