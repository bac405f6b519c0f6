<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Klepnutím sem podepíšete</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>Podpis je povinný</translation></message>
    <message id="SignatureEdit2_NameFallback"><translation>Jméno</translation></message>
    <message id="SignatureEdit2_SignatureFallback"><translation>Podpis</translation></message>
    <message id="SignatureNameHelperText"><translation>Před podpisem zadejte jméno</translation></message>
    <message id="SignatureEdit_PleaseCorrectName"><translation>Opravte prosím jméno</translation></message>
    <message id="SignatureErrorText"><translation>Povinné pole</translation></message>
    <message id="SignatureEngineerNameLabel"><translation>Jméno technika</translation></message>
    <message id="SignatureEngineerPadLabel"><translation>Podpis technika</translation></message>
    <message id="SignatureCustomerNameLabel"><translation>Jméno zákazníka</translation></message>
    <message id="SignatureCustomerPadLabel"><translation>Podpis zákazníka</translation></message>
</context>
</TS>
