<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Zu diesem Barcode wurde nichts gefunden</translation></message>
    <message id="ScannerGetResultsFailed"><translation>Dieser Barcode konnte nicht nachgeschlagen werden</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>Der Barcode konnte nicht verarbeitet werden</translation></message>
    <message id="Scanner_NoCamera"><translation>Zum Scannen ist keine Kamera verfügbar.</translation></message>
    <message id="Scanner_Sound"><translation>Ton</translation></message>
    <message id="Scanner_ScanMode"><translation>Scanmodus</translation></message>
    <message id="Scanner_HoldToScan"><translation>Zum Scannen gedrückt halten</translation></message>
    <message id="Scanner_Title"><translation>Scanner</translation></message>
    <message id="Scanner_AutoScanMode"><translation>Automatisch scannen</translation></message>
    <message id="Scanner_Torch"><translation>Taschenlampe</translation></message>
    <message id="Scanner_Send"><translation>Gescannte Codes senden</translation></message>
    <message id="Scanner_Delete"><translation>{0} aus der Liste entfernen</translation></message>
    <message id="Scanner_Codes"><translation>Gescannte Codes</translation></message>
    <message id="BarcodeProcessingFailed"><translation>In der Funktion barcodeProcessing ist eine Ausnahme aufgetreten. Siehe Protokoll.</translation></message>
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
    <message id="CodeFormat_QR_CODE"><translation>QR-Code</translation></message>
    <message id="CodeFormat_RSS_14"><translation>GS1 DataBar</translation></message>
    <message id="CodeFormat_RSS_EXPANDED"><translation>GS1 DataBar Expanded</translation></message>
    <message id="CodeFormat_UPC_A"><translation>UPC-A</translation></message>
    <message id="CodeFormat_UPC_E"><translation>UPC-E</translation></message>
    <message id="CodeFormat_UPC_EAN_EXTENSION"><translation>UPC/EAN-Zusatz</translation></message>
    <message id="CodeFormat_MSI"><translation>MSI</translation></message>
    <message id="CodeFormat_PLESSEY"><translation>Plessey</translation></message>
    <message id="CodeFormat_IMB"><translation>Intelligent Mail</translation></message>
</context>
</TS>
