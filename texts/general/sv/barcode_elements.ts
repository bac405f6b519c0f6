<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="Barcode"><translation>Streckkod</translation></message>
    <message id="BarcodeDataError"><translation>Angivna data kan inte visas i streckkodsformatet {0}.</translation></message>
</context>
</TS>
