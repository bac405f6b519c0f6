<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Pro tento čárový kód nebylo nic nalezeno</translation></message>
    <message id="ScannerGetResultsFailed"><translation>Tento čárový kód se nepodařilo vyhledat</translation></message>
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
    <message id="CodeFormat_QR_CODE"><translation>QR kód</translation></message>
    <message id="CodeFormat_RSS_14"><translation>GS1 DataBar</translation></message>
    <message id="CodeFormat_RSS_EXPANDED"><translation>GS1 DataBar Expanded</translation></message>
    <message id="CodeFormat_UPC_A"><translation>UPC-A</translation></message>
    <message id="CodeFormat_UPC_E"><translation>UPC-E</translation></message>
    <message id="CodeFormat_UPC_EAN_EXTENSION"><translation>Rozšíření UPC/EAN</translation></message>
    <message id="CodeFormat_MSI"><translation>MSI</translation></message>
    <message id="CodeFormat_PLESSEY"><translation>Plessey</translation></message>
    <message id="CodeFormat_IMB"><translation>Intelligent Mail</translation></message>
</context>
</TS>
