<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="DateCaptionDefault"><translation>Date</translation></message>
    <message id="TimeCaptionDefault"><translation>Time</translation></message>
    <message id="AssistiveTextPattern"><translation>Input format {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>The time was aligned to the step size ({0} min)</translation></message>
    <message id="StartTimeCaptionDefault"><translation>Start time</translation></message>
    <message id="EndTimeCaptionDefault"><translation>End time</translation></message>
    <message id="StartDateCaptionDefault"><translation>Start date</translation></message>
    <message id="EndDateCaptionDefault"><translation>End date</translation></message>
    <message id="DurationCaptionDefault"><translation>Duration</translation></message>
</context>
</TS>
