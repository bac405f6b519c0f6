<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="Feedback_Title"><translation>Feedback</translation></message>
    <message id="Feedback_ExtendedLog"><translation>Extended Log</translation></message>
    <message id="Feedback_Lbl"><translation>When activated, more internal information is written to the log. This can help us to analyze issues better. The setting is automatically switched off when sending the diagnostic report.</translation></message>
    <message id="Feedback_DiagnosticReportCaption"><translation>Diagnostic Report</translation></message>
    <message id="ExtendedLogEnabledNotification_Title"><translation>Extended Log Enabled</translation></message>
    <message id="ExtenedLogEnabledNotification_Text"><translation>Log is changed to verbose</translation></message>
    <message id="ExtendedLogEnabledNotificationBtn_Title"><translation>Send Report</translation></message>
</context>
</TS>
