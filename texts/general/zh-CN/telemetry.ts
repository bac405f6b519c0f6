<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="TelemetryCrashQuestionTitle"><translation>问题报告</translation></message>
    <message id="TelemetryCrashQuestionText"><translation>应用意外退出。是否发送匿名报告以帮助我们修复问题？</translation></message>
    <message id="TelemetryCrashAlwaysSend"><translation>始终发送</translation></message>
    <message id="TelemetryCrashSend"><translation>发送</translation></message>
    <message id="TelemetryCrashDontSend"><translation>不发送</translation></message>
    <message id="TelemetryAnalyticsQuestionTitle"><translation>我们需要您的帮助</translation></message>
    <message id="TelemetryAnalyticsQuestionText"><translation>为了不断改进我们的应用，我们希望了解您的使用方式。&#10;&#10;如果您同意，我们将收集一般信息并定期发送给我们。详情请参阅隐私政策。&#10;&#10;我们不会收集任何个人数据。</translation></message>
    <message id="TelemetryAnalyticsEnable"><translation>乐意帮助</translation></message>
    <message id="TelemetryAnalyticsDisable"><translation>不用了</translation></message>
    <message id="Settings"><translation>设置</translation></message>
    <message id="SettingsUsageTrackingLabel"><translation>发送使用统计</translation></message>
    <message id="SettingsCrashReportLabel"><translation>发送崩溃报告</translation></message>
    <message id="CrashReportSent"><translation>崩溃报告将自动发送</translation></message>
    <message id="CrashReportNotSent"><translation>崩溃报告不会自动发送</translation></message>
    <message id="UsageStatisticsSent"><translation>将发送使用统计</translation></message>
    <message id="UsageStatisticsNotSent"><translation>不会发送使用统计</translation></message>
</context>
</TS>
