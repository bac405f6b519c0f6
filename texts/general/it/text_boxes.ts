<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="DurationEdit_DurationConvertedAndRounded"><translation>Durata convertita nel formato h:mm e allineata al passo ({0} min)</translation></message>
    <message id="DurationEdit_DurationConverted"><translation>Durata convertita nel formato h:mm</translation></message>
    <message id="DurationEdit_DurationRounded"><translation>La durata è stata adeguata al passo ({0} min)</translation></message>
</context>
</TS>
