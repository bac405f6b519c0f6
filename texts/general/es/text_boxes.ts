<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="DurationEdit_DurationConvertedAndRounded"><translation>Duración convertida al formato h:mm y ajustada al intervalo ({0} min)</translation></message>
    <message id="DurationEdit_DurationConverted"><translation>Duración convertida al formato h:mm</translation></message>
    <message id="DurationEdit_DurationRounded"><translation>La duración se ha ajustado al intervalo ({0} min)</translation></message>
</context>
</TS>
