<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Pro tento čárový kód nebylo nic nalezeno</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>Čárový kód nelze zpracovat</translation></message>
    <message id="Scanner_NoCamera"><translation>Pro skenování není k dispozici žádná kamera.</translation></message>
    <message id="Scanner_Sound"><translation>Zvuk</translation></message>
    <message id="Scanner_ScanMode"><translation>Režim skenování</translation></message>
    <message id="Scanner_HoldToScan"><translation>Podržením skenovat</translation></message>
    <message id="Scanner_Title"><translation>Skener</translation></message>
    <message id="Scanner_AutoScanMode"><translation>Režim automatického skenování</translation></message>
    <message id="Scanner_Torch"><translation>Svítilna</translation></message>
    <message id="Scanner_Send"><translation>Odeslat naskenované kódy</translation></message>
    <message id="Scanner_Delete"><translation>Odebrat {0} ze seznamu</translation></message>
    <message id="Scanner_Codes"><translation>Naskenované kódy</translation></message>
    <message id="BarcodeProcessingFailed"><translation>Ve funkci barcodeProcessing došlo k výjimce. Viz protokol.</translation></message>
</context>
</TS>
