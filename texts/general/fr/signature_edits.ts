<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Touchez ici pour signer</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>La signature est obligatoire</translation></message>
    <message id="SignatureEdit2_NameFallback"><translation>Nom</translation></message>
    <message id="SignatureEdit2_SignatureFallback"><translation>Signature</translation></message>
    <message id="SignatureNameHelperText"><translation>Veuillez saisir le nom avant de signer</translation></message>
    <message id="SignatureEdit_PleaseCorrectName"><translation>Veuillez corriger le nom</translation></message>
    <message id="SignatureErrorText"><translation>Champ obligatoire</translation></message>
    <message id="SignatureEngineerNameLabel"><translation>Nom du technicien</translation></message>
    <message id="SignatureEngineerPadLabel"><translation>Signature du technicien</translation></message>
    <message id="SignatureCustomerNameLabel"><translation>Nom du client</translation></message>
    <message id="SignatureCustomerPadLabel"><translation>Signature du client</translation></message>
</context>
</TS>
