<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="Barcode"><translation>Code-barres</translation></message>
    <message id="BarcodeDataError"><translation>Les données indiquées ne peuvent pas être affichées au format de code-barres {0}.</translation></message>
</context>
</TS>
