<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="NumericEdit_ValueOverMaxValue"><translation>Maximální hodnota je {0}</translation></message>
    <message id="NumericEdit_ValueUnderMinValue"><translation>Minimální hodnota je {0}</translation></message>
    <message id="DurationEdit_InvalidDuration"><translation>Zadejte platnou dobu trvání</translation></message>
</context>
</TS>
