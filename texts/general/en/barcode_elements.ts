<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="Barcode"><translation>Barcode</translation></message>
    <message id="BarcodeDataError"><translation>Given data cannot be shown in barcode format {0}.</translation></message>
</context>
</TS>
