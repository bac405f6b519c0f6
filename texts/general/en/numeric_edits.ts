<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="NumericEdit_ValueOverMaxValue"><translation>The maximum value is {0}</translation></message>
    <message id="NumericEdit_ValueUnderMinValue"><translation>The minimum value is {0}</translation></message>
    <message id="DurationEdit_InvalidDuration"><translation>Please specify a valid duration</translation></message>
</context>
</TS>
