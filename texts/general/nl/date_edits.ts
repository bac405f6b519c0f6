<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="DateCaptionDefault"><translation>Datum</translation></message>
    <message id="TimeCaptionDefault"><translation>Tijd</translation></message>
    <message id="AssistiveTextPattern"><translation>Invoerformaat {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>De tijd is afgestemd op de stapgrootte ({0} min)</translation></message>
</context>
</TS>
