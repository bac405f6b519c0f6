<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="DateCaptionDefault"><translation>Data</translation></message>
    <message id="TimeCaptionDefault"><translation>Ora</translation></message>
    <message id="AssistiveTextPattern"><translation>Formato di input {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>L'ora è stata allineata all'intervallo ({0} min)</translation></message>
    <message id="StartTimeCaptionDefault"><translation>Ora di inizio</translation></message>
    <message id="EndTimeCaptionDefault"><translation>Ora di fine</translation></message>
    <message id="StartDateCaptionDefault"><translation>Data di inizio</translation></message>
    <message id="EndDateCaptionDefault"><translation>Data di fine</translation></message>
    <message id="DurationCaptionDefault"><translation>Durata</translation></message>
</context>
</TS>
