<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Tryck här för att signera</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>Signaturen är obligatorisk</translation></message>
    <message id="SignatureEdit2_NameFallback"><translation>Namn</translation></message>
    <message id="SignatureEdit2_SignatureFallback"><translation>Underskrift</translation></message>
    <message id="SignatureNameHelperText"><translation>Ange namnet innan du skriver under</translation></message>
    <message id="SignatureEdit_PleaseCorrectName"><translation>Korrigera namnet</translation></message>
    <message id="SignatureErrorText"><translation>Obligatoriskt fält</translation></message>
    <message id="SignatureEngineerNameLabel"><translation>Teknikerns namn</translation></message>
    <message id="SignatureEngineerPadLabel"><translation>Teknikerns underskrift</translation></message>
    <message id="SignatureCustomerNameLabel"><translation>Kundens namn</translation></message>
    <message id="SignatureCustomerPadLabel"><translation>Kundens underskrift</translation></message>
</context>
</TS>
