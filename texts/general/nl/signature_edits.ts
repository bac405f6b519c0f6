<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Tik hier om te ondertekenen</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>De handtekening is verplicht</translation></message>
    <message id="SignatureEdit2_NameFallback"><translation>Naam</translation></message>
    <message id="SignatureEdit2_SignatureFallback"><translation>Handtekening</translation></message>
    <message id="SignatureNameHelperText"><translation>Voer eerst de naam in voordat u tekent</translation></message>
    <message id="SignatureEdit_PleaseCorrectName"><translation>Corrigeer de naam</translation></message>
    <message id="SignatureErrorText"><translation>Verplicht veld</translation></message>
    <message id="SignatureEngineerNameLabel"><translation>Naam monteur</translation></message>
    <message id="SignatureEngineerPadLabel"><translation>Handtekening monteur</translation></message>
    <message id="SignatureCustomerNameLabel"><translation>Naam klant</translation></message>
    <message id="SignatureCustomerPadLabel"><translation>Handtekening klant</translation></message>
</context>
</TS>
