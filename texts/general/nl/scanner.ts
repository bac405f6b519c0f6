<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Niets gevonden voor deze barcode</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>De barcode kon niet worden verwerkt</translation></message>
    <message id="Scanner_NoCamera"><translation>Er is geen camera beschikbaar om te scannen.</translation></message>
    <message id="Scanner_Sound"><translation>Geluid</translation></message>
    <message id="Scanner_ScanMode"><translation>Scanmodus</translation></message>
    <message id="Scanner_HoldToScan"><translation>Ingedrukt houden om te scannen</translation></message>
    <message id="Scanner_Title"><translation>Scanner</translation></message>
    <message id="Scanner_AutoScanMode"><translation>Automatisch scannen</translation></message>
    <message id="Scanner_Torch"><translation>Zaklamp</translation></message>
    <message id="Scanner_Send"><translation>Gescande codes verzenden</translation></message>
    <message id="Scanner_Delete"><translation>{0} uit de lijst verwijderen</translation></message>
    <message id="Scanner_Codes"><translation>Gescande codes</translation></message>
    <message id="BarcodeProcessingFailed"><translation>Er is een uitzondering opgetreden in de functie barcodeProcessing. Zie het logboek.</translation></message>
</context>
</TS>
