<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="ScannerGetResultsNoElements"><translation>No se encontró nada para este código de barras</translation></message>
    <message id="ScannerGetResultsFailed"><translation>No se pudo consultar este código de barras</translation></message>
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
    <message id="CodeFormat_AZTEC"><translation>Aztec</translation></message>
    <message id="CodeFormat_CODABAR"><translation>Codabar</translation></message>
    <message id="CodeFormat_CODE_39"><translation>Code 39</translation></message>
    <message id="CodeFormat_CODE_93"><translation>Code 93</translation></message>
    <message id="CodeFormat_CODE_128"><translation>Code 128</translation></message>
    <message id="CodeFormat_DATA_MATRIX"><translation>Data Matrix</translation></message>
    <message id="CodeFormat_EAN_8"><translation>EAN-8</translation></message>
    <message id="CodeFormat_EAN_13"><translation>EAN-13</translation></message>
    <message id="CodeFormat_ITF"><translation>ITF</translation></message>
    <message id="CodeFormat_MAXICODE"><translation>MaxiCode</translation></message>
    <message id="CodeFormat_PDF_417"><translation>PDF417</translation></message>
    <message id="CodeFormat_QR_CODE"><translation>Código QR</translation></message>
    <message id="CodeFormat_RSS_14"><translation>GS1 DataBar</translation></message>
    <message id="CodeFormat_RSS_EXPANDED"><translation>GS1 DataBar Expanded</translation></message>
    <message id="CodeFormat_UPC_A"><translation>UPC-A</translation></message>
    <message id="CodeFormat_UPC_E"><translation>UPC-E</translation></message>
    <message id="CodeFormat_UPC_EAN_EXTENSION"><translation>Extensión UPC/EAN</translation></message>
    <message id="CodeFormat_MSI"><translation>MSI</translation></message>
    <message id="CodeFormat_PLESSEY"><translation>Plessey</translation></message>
    <message id="CodeFormat_IMB"><translation>Intelligent Mail</translation></message>
</context>
</TS>
