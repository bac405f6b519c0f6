<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Zum Unterschreiben hier tippen</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>Die Unterschrift ist erforderlich</translation></message>
    <message id="SignatureEdit2_NameFallback"><translation>Name</translation></message>
    <message id="SignatureEdit2_SignatureFallback"><translation>Unterschrift</translation></message>
    <message id="SignatureNameHelperText"><translation>Bitte vor dem Unterschreiben den Namen eingeben</translation></message>
    <message id="SignatureEdit_PleaseCorrectName"><translation>Bitte den Namen korrigieren</translation></message>
    <message id="SignatureErrorText"><translation>Pflichtfeld</translation></message>
    <message id="SignatureEngineerNameLabel"><translation>Name des Technikers</translation></message>
    <message id="SignatureEngineerPadLabel"><translation>Unterschrift des Technikers</translation></message>
    <message id="SignatureCustomerNameLabel"><translation>Name des Kunden</translation></message>
    <message id="SignatureCustomerPadLabel"><translation>Unterschrift des Kunden</translation></message>
</context>
</TS>
