<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Tap here to sign</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>The signature is mandatory</translation></message>
    <message id="SignatureEdit2_NameFallback"><translation>Name</translation></message>
    <message id="SignatureEdit2_SignatureFallback"><translation>Signature</translation></message>
    <message id="SignatureNameHelperText"><translation>Please enter name before signing</translation></message>
    <message id="SignatureEdit_PleaseCorrectName"><translation>Please correct the name</translation></message>
    <message id="SignatureErrorText"><translation>Field is required</translation></message>
    <message id="SignatureEngineerNameLabel"><translation>Engineer Name</translation></message>
    <message id="SignatureEngineerPadLabel"><translation>Engineer Signature</translation></message>
    <message id="SignatureCustomerNameLabel"><translation>Customer Name</translation></message>
    <message id="SignatureCustomerPadLabel"><translation>Customer Signature</translation></message>
</context>
</TS>
