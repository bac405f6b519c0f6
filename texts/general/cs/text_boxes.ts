<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="DurationEdit_DurationConvertedAndRounded"><translation>Doba převedena do formátu h:mm a zarovnána na krok ({0} min)</translation></message>
    <message id="DurationEdit_DurationConverted"><translation>Doba převedena do formátu h:mm</translation></message>
    <message id="DurationEdit_DurationRounded"><translation>Doba byla upravena na velikost kroku ({0} min)</translation></message>
</context>
</TS>
