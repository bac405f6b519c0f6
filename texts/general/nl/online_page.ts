<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="OnlinePage_InvalidUri"><translation>De webbrowser kon niet worden geopend. Ongeldige URL: {0}</translation></message>
    <message id="OnlinePage_Unexpected_Browser_Error"><translation>Er is een onverwachte fout opgetreden in de browser!</translation></message>
    <message id="OnlinePage_OpenIn_no_default_browser_set"><translation>Er is een onverwachte fout opgetreden. Mogelijk is er geen browser op het apparaat geïnstalleerd.</translation></message>
    <message id="OnlinePageViewModel_DownloadRequested_download"><translation>download</translation></message>
    <message id="OnlinePage_ScanFailed"><translation>De scanner kon voor deze pagina niet worden geopend.</translation></message>
    <message id="OnlinePage_SignatureFailed"><translation>Het handtekeningveld kon voor deze pagina niet worden geopend.</translation></message>
    <message id="OnlinePageError_Back"><translation>Terug</translation></message>
    <message id="Accessible_GoBackward"><translation>Vorige pagina</translation></message>
    <message id="Accessible_GoForward"><translation>Volgende pagina</translation></message>
    <message id="Accessible_Reload"><translation>Opnieuw laden</translation></message>
</context>
</TS>
