<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="DateCaptionDefault"><translation>Date</translation></message>
    <message id="TimeCaptionDefault"><translation>Heure</translation></message>
    <message id="AssistiveTextPattern"><translation>Format de saisie {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>L'heure a été alignée sur le pas ({0} min)</translation></message>
    <message id="StartTimeCaptionDefault"><translation>Heure de début</translation></message>
    <message id="EndTimeCaptionDefault"><translation>Heure de fin</translation></message>
    <message id="StartDateCaptionDefault"><translation>Date de début</translation></message>
    <message id="EndDateCaptionDefault"><translation>Date de fin</translation></message>
    <message id="DurationCaptionDefault"><translation>Durée</translation></message>
</context>
</TS>
