<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Inget hittades för den här streckkoden</translation></message>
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
</context>
</TS>
