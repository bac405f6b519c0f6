<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Zu diesem Barcode wurde nichts gefunden</translation></message>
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
</context>
</TS>
