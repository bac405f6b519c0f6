<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="DurationEdit_DurationConvertedAndRounded"><translation>Durée convertie au format h:mm et alignée sur le pas ({0} min)</translation></message>
    <message id="DurationEdit_DurationConverted"><translation>Durée convertie au format h:mm</translation></message>
    <message id="DurationEdit_DurationRounded"><translation>La durée a été ajustée au pas ({0} min)</translation></message>
</context>
</TS>
