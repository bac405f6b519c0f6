<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Nothing found for this barcode</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>Barcode could not be processed</translation></message>
</context>
</TS>
