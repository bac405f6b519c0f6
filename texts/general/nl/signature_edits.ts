<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Tik hier om te ondertekenen</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>De handtekening is verplicht</translation></message>
</context>
</TS>
