<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Tap here to sign</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>The signature is mandatory</translation></message>
</context>
</TS>
