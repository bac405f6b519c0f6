<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="TelemetryCrashQuestionTitle"><translation>Problem Report</translation></message>
    <message id="TelemetryCrashQuestionText"><translation>The app quit unexpectedly. Would you like to send an anonymous report so we can fix the problem?</translation></message>
    <message id="TelemetryCrashAlwaysSend"><translation>Always Send</translation></message>
    <message id="TelemetryCrashSend"><translation>Send</translation></message>
    <message id="TelemetryCrashDontSend"><translation>Don't Send</translation></message>
    <message id="TelemetryAnalyticsQuestionTitle"><translation>We need your help</translation></message>
    <message id="TelemetryAnalyticsQuestionText"><translation>To continously improve our app, we would like to gather information about how you use it.&#10;&#10;If you agree, we will will collect generic information which is periodically submitted to us. You can see further details in the privacy policy.&#10;&#10;We will not collect any personal data.</translation></message>
    <message id="TelemetryAnalyticsEnable"><translation>I'm Happy to Help</translation></message>
    <message id="TelemetryAnalyticsDisable"><translation>No Thanks</translation></message>
    <message id="Settings"><translation>Settings</translation></message>
    <message id="SettingsUsageTrackingLabel"><translation>Send Usage Statistics</translation></message>
    <message id="SettingsCrashReportLabel"><translation>Send Crash Reports</translation></message>
    <message id="CrashReportSent"><translation>Crash report will be sent automatically</translation></message>
    <message id="CrashReportNotSent"><translation>Crash report will not be sent automatically</translation></message>
    <message id="UsageStatisticsSent"><translation>Usage statistics will be sent</translation></message>
    <message id="UsageStatisticsNotSent"><translation>Usage statistics will not be sent</translation></message>
</context>
</TS>
