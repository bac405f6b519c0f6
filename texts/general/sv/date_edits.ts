<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="DateCaptionDefault"><translation>Datum</translation></message>
    <message id="TimeCaptionDefault"><translation>Tid</translation></message>
    <message id="AssistiveTextPattern"><translation>Inmatningsformat {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>Tiden justerades till stegstorleken ({0} min)</translation></message>
    <message id="StartTimeCaptionDefault"><translation>Starttid</translation></message>
    <message id="EndTimeCaptionDefault"><translation>Sluttid</translation></message>
    <message id="StartDateCaptionDefault"><translation>Startdatum</translation></message>
    <message id="EndDateCaptionDefault"><translation>Slutdatum</translation></message>
    <message id="DurationCaptionDefault"><translation>Varaktighet</translation></message>
</context>
</TS>
