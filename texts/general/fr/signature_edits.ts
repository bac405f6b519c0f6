<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Touchez ici pour signer</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>La signature est obligatoire</translation></message>
</context>
</TS>
