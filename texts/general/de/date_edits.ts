<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="DateCaptionDefault"><translation>Datum</translation></message>
    <message id="TimeCaptionDefault"><translation>Uhrzeit</translation></message>
    <message id="AssistiveTextPattern"><translation>Eingabeformat {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>Die Uhrzeit wurde an die Schrittweite angepasst ({0} Min.)</translation></message>
</context>
</TS>
