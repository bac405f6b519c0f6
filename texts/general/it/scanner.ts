<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Nessun risultato per questo codice a barre</translation></message>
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
</context>
</TS>
