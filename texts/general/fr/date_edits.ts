<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="DateCaptionDefault"><translation>Date</translation></message>
    <message id="TimeCaptionDefault"><translation>Heure</translation></message>
    <message id="AssistiveTextPattern"><translation>Format de saisie {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>L'heure a été alignée sur le pas ({0} min)</translation></message>
</context>
</TS>
