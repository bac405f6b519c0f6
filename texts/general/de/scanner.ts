<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Zu diesem Barcode wurde nichts gefunden</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>Der Barcode konnte nicht verarbeitet werden</translation></message>
</context>
</TS>
