<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Inget hittades för den här streckkoden</translation></message>
    <message id="ScannerGetResultsFailed"><translation>Det gick inte att slå upp den här streckkoden</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>Streckkoden kunde inte bearbetas</translation></message>
    <message id="Scanner_NoCamera"><translation>Ingen kamera är tillgänglig för skanning.</translation></message>
    <message id="Scanner_Sound"><translation>Ljud</translation></message>
    <message id="Scanner_ScanMode"><translation>Skanningsläge</translation></message>
    <message id="Scanner_HoldToScan"><translation>Håll ned för att skanna</translation></message>
    <message id="Scanner_Title"><translation>Skanner</translation></message>
    <message id="Scanner_AutoScanMode"><translation>Automatisk skanning</translation></message>
    <message id="Scanner_Torch"><translation>Ficklampa</translation></message>
    <message id="Scanner_Send"><translation>Skicka de skannade koderna</translation></message>
    <message id="Scanner_Delete"><translation>Ta bort {0} från listan</translation></message>
    <message id="Scanner_Codes"><translation>Skannade koder</translation></message>
    <message id="BarcodeProcessingFailed"><translation>Ett undantag uppstod i funktionen barcodeProcessing. Se loggen.</translation></message>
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
    <message id="CodeFormat_QR_CODE"><translation>QR-kod</translation></message>
    <message id="CodeFormat_RSS_14"><translation>GS1 DataBar</translation></message>
    <message id="CodeFormat_RSS_EXPANDED"><translation>GS1 DataBar Expanded</translation></message>
    <message id="CodeFormat_UPC_A"><translation>UPC-A</translation></message>
    <message id="CodeFormat_UPC_E"><translation>UPC-E</translation></message>
    <message id="CodeFormat_UPC_EAN_EXTENSION"><translation>UPC/EAN-tillägg</translation></message>
    <message id="CodeFormat_MSI"><translation>MSI</translation></message>
    <message id="CodeFormat_PLESSEY"><translation>Plessey</translation></message>
    <message id="CodeFormat_IMB"><translation>Intelligent Mail</translation></message>
</context>
</TS>
