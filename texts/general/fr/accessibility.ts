<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="Accessible_Assistant"><translation>Assistant</translation></message>
    <message id="Accessible_Maximize"><translation>Agrandir</translation></message>
    <message id="Accessible_Minimize"><translation>Réduire</translation></message>
    <message id="Accessible_Menu"><translation>Menu</translation></message>
    <message id="Accessible_Hours"><translation>Heures</translation></message>
    <message id="Accessible_Minutes"><translation>Minutes</translation></message>
    <message id="Accessible_DayPeriod"><translation>Matin ou après-midi</translation></message>
    <message id="Accessible_ScanBarcode"><translation>Scanner un code-barres</translation></message>
    <message id="Accessible_WizardProgress"><translation>Progression de l’assistant</translation></message>
    <message id="Accessible_ClearSearch"><translation>Effacer la recherche</translation></message>
    <message id="Accessible_OpenInBrowser"><translation>Ouvrir dans le navigateur</translation></message>
    <message id="Accessible_Increase"><translation>Augmenter</translation></message>
    <message id="Accessible_Decrease"><translation>Diminuer</translation></message>
    <message id="Accessible_OpenDatePicker"><translation>Choisir une date</translation></message>
    <message id="Accessible_OpenTimePicker"><translation>Choisir une heure</translation></message>
    <message id="Accessible_PageContent"><translation>Contenu de la page</translation></message>
    <message id="Accessible_Search"><translation>Rechercher</translation></message>
    <message id="Accessible_AttachmentOnDevice"><translation>Sur cet appareil</translation></message>
    <message id="Accessible_AttachmentWaitingForDownload"><translation>En attente de téléchargement</translation></message>
    <message id="Accessible_AttachmentWaitingForUpload"><translation>En attente d’envoi</translation></message>
    <message id="Accessible_AttachmentDownloading"><translation>Téléchargement en cours</translation></message>
    <message id="Accessible_AttachmentUploading"><translation>Envoi en cours</translation></message>
    <message id="Accessible_AttachmentFailed"><translation>Échec du transfert</translation></message>
    <message id="Accessible_AttachmentOnServer"><translation>Uniquement sur le serveur</translation></message>
    <message id="Accessible_AttachmentUnknown"><translation>Inconnu sur cet appareil</translation></message>
    <message id="Accessible_ClearEntry"><translation>Effacer</translation></message>
    <message id="Accessible_ToggleSign"><translation>Changer de signe</translation></message>
    <message id="Accessible_Tabs"><translation>Onglets</translation></message>
    <message id="Accessible_InProgress"><translation>En cours</translation></message>
    <message id="Accessible_WizardStep"><translation>Étape {0}</translation></message>
    <message id="Accessible_SignInPage"><translation>Page de connexion</translation></message>
    <message id="Accessible_MoreOf"><translation>Plus pour {0}</translation></message>
    <message id="Accessible_StateOf"><translation>{0}: {1}</translation></message>
</context>
</TS>
