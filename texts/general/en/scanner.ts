<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Nothing found for this barcode</translation></message>
    <message id="ScannerGetResultsFailed"><translation>This barcode could not be looked up</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>Barcode could not be processed</translation></message>
    <message id="Scanner_NoCamera"><translation>No camera is available for scanning.</translation></message>
    <message id="Scanner_Sound"><translation>Sound</translation></message>
    <message id="Scanner_ScanMode"><translation>Scan mode</translation></message>
    <message id="Scanner_HoldToScan"><translation>Press To Scan</translation></message>
    <message id="Scanner_Title"><translation>Scanner</translation></message>
    <message id="Scanner_AutoScanMode"><translation>Auto-Scan Mode</translation></message>
    <message id="Scanner_Torch"><translation>Torch</translation></message>
    <message id="Scanner_Send"><translation>Send the scanned codes</translation></message>
    <message id="Scanner_Delete"><translation>Remove {0} from the list</translation></message>
    <message id="Scanner_Codes"><translation>Scanned codes</translation></message>
    <message id="BarcodeProcessingFailed"><translation>Exception occurred in the barcodeProcessing function. See log.</translation></message>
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
    <message id="CodeFormat_QR_CODE"><translation>QR Code</translation></message>
    <message id="CodeFormat_RSS_14"><translation>GS1 DataBar</translation></message>
    <message id="CodeFormat_RSS_EXPANDED"><translation>GS1 DataBar Expanded</translation></message>
    <message id="CodeFormat_UPC_A"><translation>UPC-A</translation></message>
    <message id="CodeFormat_UPC_E"><translation>UPC-E</translation></message>
    <message id="CodeFormat_UPC_EAN_EXTENSION"><translation>UPC/EAN extension</translation></message>
    <message id="CodeFormat_MSI"><translation>MSI</translation></message>
    <message id="CodeFormat_PLESSEY"><translation>Plessey</translation></message>
    <message id="CodeFormat_IMB"><translation>Intelligent Mail</translation></message>
</context>
</TS>
