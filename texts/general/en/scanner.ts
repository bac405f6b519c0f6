<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Nothing found for this barcode</translation></message>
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
</context>
</TS>
