<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="OnlinePage_InvalidUri"><translation>Impossibile aprire il browser web. URL non valido: {0}</translation></message>
    <message id="OnlinePage_Unexpected_Browser_Error"><translation>Si è verificato un errore imprevisto nel browser!</translation></message>
    <message id="OnlinePage_OpenIn_no_default_browser_set"><translation>Si è verificato un errore imprevisto. Forse sul dispositivo non è installato alcun browser.</translation></message>
    <message id="OnlinePageViewModel_DownloadRequested_download"><translation>download</translation></message>
    <message id="OnlinePage_ScanFailed"><translation>Non è stato possibile aprire lo scanner per questa pagina.</translation></message>
    <message id="OnlinePage_SignatureFailed"><translation>Non è stato possibile aprire il riquadro della firma per questa pagina.</translation></message>
    <message id="OnlinePageError_Back"><translation>Indietro</translation></message>
    <message id="Accessible_GoBackward"><translation>Pagina precedente</translation></message>
    <message id="Accessible_GoForward"><translation>Pagina successiva</translation></message>
    <message id="Accessible_Reload"><translation>Ricarica</translation></message>
</context>
</TS>
