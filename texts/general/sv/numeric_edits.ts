<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="NumericEdit_ValueOverMaxValue"><translation>Det högsta värdet är {0}</translation></message>
    <message id="NumericEdit_ValueUnderMinValue"><translation>Det lägsta värdet är {0}</translation></message>
    <message id="DurationEdit_InvalidDuration"><translation>Ange en giltig varaktighet</translation></message>
</context>
</TS>
