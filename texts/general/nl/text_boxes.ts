<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="DurationEdit_DurationConvertedAndRounded"><translation>Duur omgezet naar de notatie u:mm en afgestemd op de stapgrootte ({0} min)</translation></message>
    <message id="DurationEdit_DurationConverted"><translation>Duur omgezet naar de notatie u:mm</translation></message>
    <message id="DurationEdit_DurationRounded"><translation>De duur is aangepast aan de stapgrootte ({0} min)</translation></message>
</context>
</TS>
