<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="DateCaptionDefault"><translation>Datum</translation></message>
    <message id="TimeCaptionDefault"><translation>Čas</translation></message>
    <message id="AssistiveTextPattern"><translation>Formát zadání {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>Čas byl zarovnán na velikost kroku ({0} min)</translation></message>
</context>
</TS>
