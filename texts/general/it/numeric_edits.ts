<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="NumericEdit_ValueOverMaxValue"><translation>Il valore massimo è {0}</translation></message>
    <message id="NumericEdit_ValueUnderMinValue"><translation>Il valore minimo è {0}</translation></message>
    <message id="DurationEdit_InvalidDuration"><translation>Specificare una durata valida</translation></message>
</context>
</TS>
