<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="NumericEdit_ValueOverMaxValue"><translation>La valeur maximale est {0}</translation></message>
    <message id="NumericEdit_ValueUnderMinValue"><translation>La valeur minimale est {0}</translation></message>
    <message id="DurationEdit_InvalidDuration"><translation>Veuillez indiquer une durée valide</translation></message>
</context>
</TS>
