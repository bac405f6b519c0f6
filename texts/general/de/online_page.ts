<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="OnlinePage_InvalidUri"><translation>Der Webbrowser konnte nicht geöffnet werden. Ungültige URL: {0}</translation></message>
    <message id="OnlinePage_Unexpected_Browser_Error"><translation>Im Browser ist ein unerwarteter Fehler aufgetreten!</translation></message>
    <message id="OnlinePage_OpenIn_no_default_browser_set"><translation>Ein unerwarteter Fehler ist aufgetreten. Möglicherweise ist auf dem Gerät kein Browser installiert.</translation></message>
    <message id="OnlinePageViewModel_DownloadRequested_download"><translation>Download</translation></message>
    <message id="OnlinePage_ScanFailed"><translation>Der Scanner konnte für diese Seite nicht geöffnet werden.</translation></message>
    <message id="OnlinePage_SignatureFailed"><translation>Das Unterschriftenfeld konnte für diese Seite nicht geöffnet werden.</translation></message>
    <message id="OnlinePageError_Back"><translation>Zurück</translation></message>
    <message id="Accessible_GoBackward"><translation>Vorherige Seite</translation></message>
    <message id="Accessible_GoForward"><translation>Nächste Seite</translation></message>
    <message id="Accessible_Reload"><translation>Neu laden</translation></message>
</context>
</TS>
