<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="NumericEdit_ValueOverMaxValue"><translation>Der Höchstwert ist {0}</translation></message>
    <message id="NumericEdit_ValueUnderMinValue"><translation>Der Mindestwert ist {0}</translation></message>
    <message id="DurationEdit_InvalidDuration"><translation>Bitte geben Sie eine gültige Dauer an</translation></message>
</context>
</TS>
