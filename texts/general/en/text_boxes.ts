<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="DurationEdit_DurationConvertedAndRounded"><translation>Duration converted to h:mm format and aligned to step size ({0} min)</translation></message>
    <message id="DurationEdit_DurationConverted"><translation>Duration converted to h:mm format</translation></message>
    <message id="DurationEdit_DurationRounded"><translation>The duration has been adjusted to the step size ({0} min)</translation></message>
</context>
</TS>
