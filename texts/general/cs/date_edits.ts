<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="DateCaptionDefault"><translation>Datum</translation></message>
    <message id="TimeCaptionDefault"><translation>Čas</translation></message>
    <message id="AssistiveTextPattern"><translation>Formát zadání {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>Čas byl zarovnán na velikost kroku ({0} min)</translation></message>
    <message id="StartTimeCaptionDefault"><translation>Čas začátku</translation></message>
    <message id="EndTimeCaptionDefault"><translation>Čas konce</translation></message>
    <message id="StartDateCaptionDefault"><translation>Datum začátku</translation></message>
    <message id="EndDateCaptionDefault"><translation>Datum konce</translation></message>
    <message id="DurationCaptionDefault"><translation>Doba trvání</translation></message>
</context>
</TS>
