<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="NumericEdit_ValueOverMaxValue"><translation>De maximale waarde is {0}</translation></message>
    <message id="NumericEdit_ValueUnderMinValue"><translation>De minimale waarde is {0}</translation></message>
    <message id="DurationEdit_InvalidDuration"><translation>Geef een geldige duur op</translation></message>
</context>
</TS>
