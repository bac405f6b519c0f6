<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="OnlinePage_InvalidUri"><translation>No se pudo abrir el navegador web. URL no válida: {0}</translation></message>
    <message id="OnlinePage_Unexpected_Browser_Error"><translation>Se ha producido un error inesperado en el navegador.</translation></message>
    <message id="OnlinePage_OpenIn_no_default_browser_set"><translation>Se ha producido un error inesperado. Es posible que no haya ningún navegador instalado en el dispositivo.</translation></message>
    <message id="OnlinePageViewModel_DownloadRequested_download"><translation>descarga</translation></message>
    <message id="OnlinePage_ScanFailed"><translation>No se ha podido abrir el escáner para esta página.</translation></message>
    <message id="OnlinePage_SignatureFailed"><translation>No se ha podido abrir el panel de firma para esta página.</translation></message>
    <message id="OnlinePageError_Back"><translation>Volver</translation></message>
    <message id="Accessible_GoBackward"><translation>Página anterior</translation></message>
    <message id="Accessible_GoForward"><translation>Página siguiente</translation></message>
    <message id="Accessible_Reload"><translation>Volver a cargar</translation></message>
</context>
</TS>
