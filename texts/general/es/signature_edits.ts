<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Toque aquí para firmar</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>La firma es obligatoria</translation></message>
    <message id="SignatureEdit2_NameFallback"><translation>Nombre</translation></message>
    <message id="SignatureEdit2_SignatureFallback"><translation>Firma</translation></message>
    <message id="SignatureNameHelperText"><translation>Introduzca el nombre antes de firmar</translation></message>
    <message id="SignatureEdit_PleaseCorrectName"><translation>Corrija el nombre</translation></message>
    <message id="SignatureErrorText"><translation>Campo obligatorio</translation></message>
    <message id="SignatureEngineerNameLabel"><translation>Nombre del técnico</translation></message>
    <message id="SignatureEngineerPadLabel"><translation>Firma del técnico</translation></message>
    <message id="SignatureCustomerNameLabel"><translation>Nombre del cliente</translation></message>
    <message id="SignatureCustomerPadLabel"><translation>Firma del cliente</translation></message>
</context>
</TS>
