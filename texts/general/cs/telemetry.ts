<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="TelemetryCrashQuestionTitle"><translation>Hlášení o problému</translation></message>
    <message id="TelemetryCrashQuestionText"><translation>Aplikace se neočekávaně ukončila. Chcete odeslat anonymní hlášení, abychom mohli problém opravit?</translation></message>
    <message id="TelemetryCrashAlwaysSend"><translation>Vždy odeslat</translation></message>
    <message id="TelemetryCrashSend"><translation>Odeslat</translation></message>
    <message id="TelemetryCrashDontSend"><translation>Neodesílat</translation></message>
    <message id="TelemetryAnalyticsQuestionTitle"><translation>Potřebujeme vaši pomoc</translation></message>
    <message id="TelemetryAnalyticsQuestionText"><translation>Abychom mohli naši aplikaci neustále zlepšovat, rádi bychom věděli, jak ji používáte.&#10;&#10;Pokud souhlasíte, budeme shromažďovat obecné informace, které nám budou pravidelně zasílány. Podrobnosti najdete v zásadách ochrany osobních údajů.&#10;&#10;Nebudeme shromažďovat žádné osobní údaje.</translation></message>
    <message id="TelemetryAnalyticsEnable"><translation>Rád pomohu</translation></message>
    <message id="TelemetryAnalyticsDisable"><translation>Ne, děkuji</translation></message>
    <message id="Settings"><translation>Nastavení</translation></message>
    <message id="SettingsUsageTrackingLabel"><translation>Odesílat statistiky používání</translation></message>
    <message id="SettingsCrashReportLabel"><translation>Odesílat hlášení o pádech</translation></message>
    <message id="CrashReportSent"><translation>Hlášení o pádech budou odesílána automaticky</translation></message>
    <message id="CrashReportNotSent"><translation>Hlášení o pádech nebudou odesílána automaticky</translation></message>
    <message id="UsageStatisticsSent"><translation>Statistiky používání budou odesílány</translation></message>
    <message id="UsageStatisticsNotSent"><translation>Statistiky používání nebudou odesílány</translation></message>
</context>
</TS>
