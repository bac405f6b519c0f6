<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="NumericEdit_ValueOverMaxValue"><translation>El valor máximo es {0}</translation></message>
    <message id="NumericEdit_ValueUnderMinValue"><translation>El valor mínimo es {0}</translation></message>
    <message id="DurationEdit_InvalidDuration"><translation>Indique una duración válida</translation></message>
</context>
</TS>
