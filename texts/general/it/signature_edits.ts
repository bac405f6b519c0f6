<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Tocca qui per firmare</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>La firma è obbligatoria</translation></message>
    <message id="SignatureEdit2_NameFallback"><translation>Nome</translation></message>
    <message id="SignatureEdit2_SignatureFallback"><translation>Firma</translation></message>
    <message id="SignatureNameHelperText"><translation>Inserire il nome prima di firmare</translation></message>
    <message id="SignatureEdit_PleaseCorrectName"><translation>Correggere il nome</translation></message>
    <message id="SignatureErrorText"><translation>Campo obbligatorio</translation></message>
    <message id="SignatureEngineerNameLabel"><translation>Nome del tecnico</translation></message>
    <message id="SignatureEngineerPadLabel"><translation>Firma del tecnico</translation></message>
    <message id="SignatureCustomerNameLabel"><translation>Nome del cliente</translation></message>
    <message id="SignatureCustomerPadLabel"><translation>Firma del cliente</translation></message>
</context>
</TS>
