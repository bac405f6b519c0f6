<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Tryck här för att signera</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>Signaturen är obligatorisk</translation></message>
</context>
</TS>
