<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="TelemetryCrashQuestionTitle"><translation>Problemrapport</translation></message>
    <message id="TelemetryCrashQuestionText"><translation>Appen avslutades oväntat. Vill du skicka en anonym rapport så att vi kan åtgärda problemet?</translation></message>
    <message id="TelemetryCrashAlwaysSend"><translation>Skicka alltid</translation></message>
    <message id="TelemetryCrashSend"><translation>Skicka</translation></message>
    <message id="TelemetryCrashDontSend"><translation>Skicka inte</translation></message>
    <message id="TelemetryAnalyticsQuestionTitle"><translation>Vi behöver din hjälp</translation></message>
    <message id="TelemetryAnalyticsQuestionText"><translation>För att ständigt förbättra vår app vill vi gärna veta hur du använder den.&#10;&#10;Om du godkänner samlar vi in allmän information som regelbundet skickas till oss. Mer information finns i integritetspolicyn.&#10;&#10;Vi samlar inte in några personuppgifter.</translation></message>
    <message id="TelemetryAnalyticsEnable"><translation>Jag hjälper gärna till</translation></message>
    <message id="TelemetryAnalyticsDisable"><translation>Nej tack</translation></message>
    <message id="Settings"><translation>Inställningar</translation></message>
    <message id="SettingsUsageTrackingLabel"><translation>Skicka användningsstatistik</translation></message>
    <message id="SettingsCrashReportLabel"><translation>Skicka kraschrapporter</translation></message>
    <message id="CrashReportSent"><translation>Kraschrapporter skickas automatiskt</translation></message>
    <message id="CrashReportNotSent"><translation>Kraschrapporter skickas inte automatiskt</translation></message>
    <message id="UsageStatisticsSent"><translation>Användningsstatistik skickas</translation></message>
    <message id="UsageStatisticsNotSent"><translation>Användningsstatistik skickas inte</translation></message>
</context>
</TS>
