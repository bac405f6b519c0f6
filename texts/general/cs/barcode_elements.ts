<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="Barcode"><translation>Čárový kód</translation></message>
    <message id="BarcodeDataError"><translation>Zadaná data nelze zobrazit ve formátu čárového kódu {0}.</translation></message>
</context>
</TS>
