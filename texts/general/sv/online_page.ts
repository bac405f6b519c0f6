<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="OnlinePage_InvalidUri"><translation>Webbläsaren kunde inte öppnas. Ogiltig URL: {0}</translation></message>
    <message id="OnlinePage_Unexpected_Browser_Error"><translation>Ett oväntat fel har inträffat i webbläsaren!</translation></message>
    <message id="OnlinePage_OpenIn_no_default_browser_set"><translation>Ett oväntat fel inträffade. Det kanske inte finns någon webbläsare installerad på enheten.</translation></message>
    <message id="OnlinePageViewModel_DownloadRequested_download"><translation>nedladdning</translation></message>
    <message id="OnlinePage_ScanFailed"><translation>Skannern kunde inte öppnas för den här sidan.</translation></message>
    <message id="OnlinePage_SignatureFailed"><translation>Signaturfältet kunde inte öppnas för den här sidan.</translation></message>
    <message id="OnlinePageError_Back"><translation>Gå tillbaka</translation></message>
    <message id="Accessible_GoBackward"><translation>Föregående sida</translation></message>
    <message id="Accessible_GoForward"><translation>Nästa sida</translation></message>
    <message id="Accessible_Reload"><translation>Läs in igen</translation></message>
</context>
</TS>
