<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="DurationEdit_DurationConvertedAndRounded"><translation>Varaktigheten omvandlades till formatet h:mm och anpassades till stegstorleken ({0} min)</translation></message>
    <message id="DurationEdit_DurationConverted"><translation>Varaktigheten omvandlades till formatet h:mm</translation></message>
    <message id="DurationEdit_DurationRounded"><translation>Varaktigheten har anpassats till stegstorleken ({0} min)</translation></message>
</context>
</TS>
