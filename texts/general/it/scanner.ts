<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Nessun risultato per questo codice a barre</translation></message>
    <message id="ScannerGetResultsFailed"><translation>Impossibile cercare questo codice a barre</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>Impossibile elaborare il codice a barre</translation></message>
    <message id="Scanner_NoCamera"><translation>Nessuna fotocamera disponibile per la scansione.</translation></message>
    <message id="Scanner_Sound"><translation>Suono</translation></message>
    <message id="Scanner_ScanMode"><translation>Modalità di scansione</translation></message>
    <message id="Scanner_HoldToScan"><translation>Tieni premuto per scansionare</translation></message>
    <message id="Scanner_Title"><translation>Scanner</translation></message>
    <message id="Scanner_AutoScanMode"><translation>Scansione automatica</translation></message>
    <message id="Scanner_Torch"><translation>Torcia</translation></message>
    <message id="Scanner_Send"><translation>Invia i codici scansionati</translation></message>
    <message id="Scanner_Delete"><translation>Rimuovi {0} dall'elenco</translation></message>
    <message id="Scanner_Codes"><translation>Codici scansionati</translation></message>
    <message id="BarcodeProcessingFailed"><translation>Si è verificata un'eccezione nella funzione barcodeProcessing. Vedere il registro.</translation></message>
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
    <message id="CodeFormat_QR_CODE"><translation>Codice QR</translation></message>
    <message id="CodeFormat_RSS_14"><translation>GS1 DataBar</translation></message>
    <message id="CodeFormat_RSS_EXPANDED"><translation>GS1 DataBar Expanded</translation></message>
    <message id="CodeFormat_UPC_A"><translation>UPC-A</translation></message>
    <message id="CodeFormat_UPC_E"><translation>UPC-E</translation></message>
    <message id="CodeFormat_UPC_EAN_EXTENSION"><translation>Estensione UPC/EAN</translation></message>
    <message id="CodeFormat_MSI"><translation>MSI</translation></message>
    <message id="CodeFormat_PLESSEY"><translation>Plessey</translation></message>
    <message id="CodeFormat_IMB"><translation>Intelligent Mail</translation></message>
</context>
</TS>
