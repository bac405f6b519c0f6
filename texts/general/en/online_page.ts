<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="OnlinePage_InvalidUri"><translation>Web browser could not be opened. Invalid URL: {0}</translation></message>
    <message id="OnlinePage_Unexpected_Browser_Error"><translation>An unexpected error has occurred with the browser!</translation></message>
    <message id="OnlinePage_OpenIn_no_default_browser_set"><translation>An unexpected error occured. No browser may be installed on the device.</translation></message>
    <message id="OnlinePageViewModel_DownloadRequested_download"><translation>download</translation></message>
    <message id="OnlinePage_ScanFailed"><translation>The scanner could not be opened for this page.</translation></message>
    <message id="OnlinePage_SignatureFailed"><translation>The signature pad could not be opened for this page.</translation></message>
    <message id="OnlinePageError_Back"><translation>Go Back</translation></message>
    <message id="Accessible_GoBackward"><translation>Previous page</translation></message>
    <message id="Accessible_GoForward"><translation>Next page</translation></message>
    <message id="Accessible_Reload"><translation>Reload</translation></message>
</context>
</TS>
