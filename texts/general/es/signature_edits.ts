<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Toque aquí para firmar</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>La firma es obligatoria</translation></message>
</context>
</TS>
