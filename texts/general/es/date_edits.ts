<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="DateCaptionDefault"><translation>Fecha</translation></message>
    <message id="TimeCaptionDefault"><translation>Hora</translation></message>
    <message id="AssistiveTextPattern"><translation>Formato de entrada {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>La hora se ha ajustado al intervalo ({0} min)</translation></message>
    <message id="StartTimeCaptionDefault"><translation>Hora de inicio</translation></message>
    <message id="EndTimeCaptionDefault"><translation>Hora de fin</translation></message>
    <message id="StartDateCaptionDefault"><translation>Fecha de inicio</translation></message>
    <message id="EndDateCaptionDefault"><translation>Fecha de fin</translation></message>
    <message id="DurationCaptionDefault"><translation>Duración</translation></message>
</context>
</TS>
