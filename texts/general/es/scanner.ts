<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="ScannerGetResultsNoElements"><translation>No se encontró nada para este código de barras</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>No se pudo procesar el código de barras</translation></message>
    <message id="Scanner_NoCamera"><translation>No hay ninguna cámara disponible para escanear.</translation></message>
    <message id="Scanner_Sound"><translation>Sonido</translation></message>
    <message id="Scanner_ScanMode"><translation>Modo de escaneo</translation></message>
    <message id="Scanner_HoldToScan"><translation>Mantener pulsado para escanear</translation></message>
    <message id="Scanner_Title"><translation>Escáner</translation></message>
    <message id="Scanner_AutoScanMode"><translation>Modo de escaneo automático</translation></message>
    <message id="Scanner_Torch"><translation>Linterna</translation></message>
    <message id="Scanner_Send"><translation>Enviar los códigos escaneados</translation></message>
    <message id="Scanner_Delete"><translation>Quitar {0} de la lista</translation></message>
    <message id="Scanner_Codes"><translation>Códigos escaneados</translation></message>
    <message id="BarcodeProcessingFailed"><translation>Se produjo una excepción en la función barcodeProcessing. Consulte el registro.</translation></message>
</context>
</TS>
