<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>ここをタップして署名</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>署名は必須です</translation></message>
</context>
</TS>
