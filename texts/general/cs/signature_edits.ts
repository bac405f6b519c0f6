<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Klepnutím sem podepíšete</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>Podpis je povinný</translation></message>
</context>
</TS>
