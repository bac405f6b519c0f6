<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="Barcode"><translation>Codice a barre</translation></message>
    <message id="BarcodeDataError"><translation>I dati indicati non possono essere mostrati nel formato di codice a barre {0}.</translation></message>
</context>
</TS>
