<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>ここをタップして署名</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>署名は必須です</translation></message>
    <message id="SignatureEdit2_NameFallback"><translation>氏名</translation></message>
    <message id="SignatureEdit2_SignatureFallback"><translation>署名</translation></message>
    <message id="SignatureNameHelperText"><translation>署名する前に氏名を入力してください</translation></message>
    <message id="SignatureEdit_PleaseCorrectName"><translation>氏名を修正してください</translation></message>
    <message id="SignatureErrorText"><translation>必須項目です</translation></message>
    <message id="SignatureEngineerNameLabel"><translation>技術者の氏名</translation></message>
    <message id="SignatureEngineerPadLabel"><translation>技術者の署名</translation></message>
    <message id="SignatureCustomerNameLabel"><translation>お客様の氏名</translation></message>
    <message id="SignatureCustomerPadLabel"><translation>お客様の署名</translation></message>
</context>
</TS>
