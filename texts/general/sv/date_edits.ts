<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="DateCaptionDefault"><translation>Datum</translation></message>
    <message id="TimeCaptionDefault"><translation>Tid</translation></message>
    <message id="AssistiveTextPattern"><translation>Inmatningsformat {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>Tiden justerades till stegstorleken ({0} min)</translation></message>
</context>
</TS>
