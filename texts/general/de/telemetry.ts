<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="TelemetryCrashQuestionTitle"><translation>Problembericht</translation></message>
    <message id="TelemetryCrashQuestionText"><translation>Die App wurde unerwartet beendet. Möchten Sie einen anonymen Bericht senden, damit wir das Problem beheben können?</translation></message>
    <message id="TelemetryCrashAlwaysSend"><translation>Immer senden</translation></message>
    <message id="TelemetryCrashSend"><translation>Senden</translation></message>
    <message id="TelemetryCrashDontSend"><translation>Nicht senden</translation></message>
    <message id="TelemetryAnalyticsQuestionTitle"><translation>Wir brauchen Ihre Hilfe</translation></message>
    <message id="TelemetryAnalyticsQuestionText"><translation>Um unsere App ständig zu verbessern, möchten wir erfahren, wie Sie sie nutzen.&#10;&#10;Wenn Sie zustimmen, erfassen wir allgemeine Informationen, die regelmäßig an uns übermittelt werden. Einzelheiten finden Sie in der Datenschutzerklärung.&#10;&#10;Wir erfassen keine personenbezogenen Daten.</translation></message>
    <message id="TelemetryAnalyticsEnable"><translation>Gerne helfe ich</translation></message>
    <message id="TelemetryAnalyticsDisable"><translation>Nein, danke</translation></message>
    <message id="Settings"><translation>Einstellungen</translation></message>
    <message id="SettingsUsageTrackingLabel"><translation>Nutzungsstatistiken senden</translation></message>
    <message id="SettingsCrashReportLabel"><translation>Absturzberichte senden</translation></message>
    <message id="CrashReportSent"><translation>Absturzberichte werden automatisch gesendet</translation></message>
    <message id="CrashReportNotSent"><translation>Absturzberichte werden nicht automatisch gesendet</translation></message>
    <message id="UsageStatisticsSent"><translation>Nutzungsstatistiken werden gesendet</translation></message>
    <message id="UsageStatisticsNotSent"><translation>Nutzungsstatistiken werden nicht gesendet</translation></message>
</context>
</TS>
