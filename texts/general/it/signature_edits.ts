<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Tocca qui per firmare</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>La firma è obbligatoria</translation></message>
</context>
</TS>
