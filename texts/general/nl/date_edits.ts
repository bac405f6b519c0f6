<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="DateCaptionDefault"><translation>Datum</translation></message>
    <message id="TimeCaptionDefault"><translation>Tijd</translation></message>
    <message id="AssistiveTextPattern"><translation>Invoerformaat {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>De tijd is afgestemd op de stapgrootte ({0} min)</translation></message>
    <message id="StartTimeCaptionDefault"><translation>Begintijd</translation></message>
    <message id="EndTimeCaptionDefault"><translation>Eindtijd</translation></message>
    <message id="StartDateCaptionDefault"><translation>Begindatum</translation></message>
    <message id="EndDateCaptionDefault"><translation>Einddatum</translation></message>
    <message id="DurationCaptionDefault"><translation>Duur</translation></message>
</context>
</TS>
