<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="Barcode"><translation>Barcode</translation></message>
    <message id="BarcodeDataError"><translation>De opgegeven gegevens kunnen niet worden weergegeven in barcodeformaat {0}.</translation></message>
</context>
</TS>
