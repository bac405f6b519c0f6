<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="DateCaptionDefault"><translation>Date</translation></message>
    <message id="TimeCaptionDefault"><translation>Time</translation></message>
    <message id="AssistiveTextPattern"><translation>Input format {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>The time was aligned to the step size ({0} min)</translation></message>
</context>
</TS>
