<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="OnlinePage_InvalidUri"><translation>Impossible d'ouvrir le navigateur web. URL non valide : {0}</translation></message>
    <message id="OnlinePage_Unexpected_Browser_Error"><translation>Une erreur inattendue s'est produite dans le navigateur !</translation></message>
    <message id="OnlinePage_OpenIn_no_default_browser_set"><translation>Une erreur inattendue s'est produite. Aucun navigateur n'est peut-être installé sur l'appareil.</translation></message>
    <message id="OnlinePageViewModel_DownloadRequested_download"><translation>téléchargement</translation></message>
    <message id="OnlinePage_ScanFailed"><translation>Le scanner n'a pas pu être ouvert pour cette page.</translation></message>
    <message id="OnlinePage_SignatureFailed"><translation>Le pavé de signature n'a pas pu être ouvert pour cette page.</translation></message>
    <message id="OnlinePageError_Back"><translation>Retour</translation></message>
    <message id="Accessible_GoBackward"><translation>Page précédente</translation></message>
    <message id="Accessible_GoForward"><translation>Page suivante</translation></message>
    <message id="Accessible_Reload"><translation>Recharger</translation></message>
</context>
</TS>
