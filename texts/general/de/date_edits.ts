<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="DateCaptionDefault"><translation>Datum</translation></message>
    <message id="TimeCaptionDefault"><translation>Uhrzeit</translation></message>
    <message id="AssistiveTextPattern"><translation>Eingabeformat {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>Die Uhrzeit wurde an die Schrittweite angepasst ({0} Min.)</translation></message>
    <message id="StartTimeCaptionDefault"><translation>Startzeit</translation></message>
    <message id="EndTimeCaptionDefault"><translation>Endzeit</translation></message>
    <message id="StartDateCaptionDefault"><translation>Startdatum</translation></message>
    <message id="EndDateCaptionDefault"><translation>Enddatum</translation></message>
    <message id="DurationCaptionDefault"><translation>Dauer</translation></message>
</context>
</TS>
