<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Aucun résultat pour ce code-barres</translation></message>
    <message id="ScannerGetResultsFailed"><translation>Impossible de rechercher ce code-barres</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>Le code-barres n'a pas pu être traité</translation></message>
    <message id="Scanner_NoCamera"><translation>Aucune caméra n'est disponible pour la numérisation.</translation></message>
    <message id="Scanner_Sound"><translation>Son</translation></message>
    <message id="Scanner_ScanMode"><translation>Mode de numérisation</translation></message>
    <message id="Scanner_HoldToScan"><translation>Maintenir pour numériser</translation></message>
    <message id="Scanner_Title"><translation>Scanner</translation></message>
    <message id="Scanner_AutoScanMode"><translation>Mode de numérisation automatique</translation></message>
    <message id="Scanner_Torch"><translation>Lampe</translation></message>
    <message id="Scanner_Send"><translation>Envoyer les codes scannés</translation></message>
    <message id="Scanner_Delete"><translation>Retirer {0} de la liste</translation></message>
    <message id="Scanner_Codes"><translation>Codes scannés</translation></message>
    <message id="BarcodeProcessingFailed"><translation>Une exception s'est produite dans la fonction barcodeProcessing. Voir le journal.</translation></message>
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
    <message id="CodeFormat_QR_CODE"><translation>Code QR</translation></message>
    <message id="CodeFormat_RSS_14"><translation>GS1 DataBar</translation></message>
    <message id="CodeFormat_RSS_EXPANDED"><translation>GS1 DataBar Expanded</translation></message>
    <message id="CodeFormat_UPC_A"><translation>UPC-A</translation></message>
    <message id="CodeFormat_UPC_E"><translation>UPC-E</translation></message>
    <message id="CodeFormat_UPC_EAN_EXTENSION"><translation>Extension UPC/EAN</translation></message>
    <message id="CodeFormat_MSI"><translation>MSI</translation></message>
    <message id="CodeFormat_PLESSEY"><translation>Plessey</translation></message>
    <message id="CodeFormat_IMB"><translation>Intelligent Mail</translation></message>
</context>
</TS>
