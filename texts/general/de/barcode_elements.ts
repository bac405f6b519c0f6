<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="Barcode"><translation>Barcode</translation></message>
    <message id="BarcodeDataError"><translation>Die angegebenen Daten können nicht im Barcode-Format {0} dargestellt werden.</translation></message>
</context>
</TS>
