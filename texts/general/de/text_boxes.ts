<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="DurationEdit_DurationConvertedAndRounded"><translation>Dauer ins Format h:mm umgerechnet und an die Schrittweite ({0} min) angepasst</translation></message>
    <message id="DurationEdit_DurationConverted"><translation>Dauer ins Format h:mm umgerechnet</translation></message>
    <message id="DurationEdit_DurationRounded"><translation>Die Dauer wurde an die Schrittweite ({0} min) angepasst</translation></message>
</context>
</TS>
