<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="OnlinePage_InvalidUri"><translation>Webový prohlížeč nelze otevřít. Neplatná adresa URL: {0}</translation></message>
    <message id="OnlinePage_Unexpected_Browser_Error"><translation>V prohlížeči došlo k neočekávané chybě!</translation></message>
    <message id="OnlinePage_OpenIn_no_default_browser_set"><translation>Došlo k neočekávané chybě. V zařízení možná není nainstalován žádný prohlížeč.</translation></message>
    <message id="OnlinePageViewModel_DownloadRequested_download"><translation>stahování</translation></message>
    <message id="OnlinePage_ScanFailed"><translation>Skener se pro tuto stránku nepodařilo otevřít.</translation></message>
    <message id="OnlinePage_SignatureFailed"><translation>Podpisový panel se pro tuto stránku nepodařilo otevřít.</translation></message>
    <message id="OnlinePageError_Back"><translation>Zpět</translation></message>
    <message id="Accessible_GoBackward"><translation>Předchozí stránka</translation></message>
    <message id="Accessible_GoForward"><translation>Další stránka</translation></message>
    <message id="Accessible_Reload"><translation>Znovu načíst</translation></message>
</context>
</TS>
