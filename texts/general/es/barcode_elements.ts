<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="Barcode"><translation>Código de barras</translation></message>
    <message id="BarcodeDataError"><translation>Los datos indicados no se pueden mostrar en el formato de código de barras {0}.</translation></message>
</context>
</TS>
