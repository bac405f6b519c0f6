<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="TelemetryCrashQuestionTitle"><translation>Probleemrapport</translation></message>
    <message id="TelemetryCrashQuestionText"><translation>De app is onverwacht afgesloten. Wilt u een anoniem rapport sturen zodat we het probleem kunnen oplossen?</translation></message>
    <message id="TelemetryCrashAlwaysSend"><translation>Altijd verzenden</translation></message>
    <message id="TelemetryCrashSend"><translation>Verzenden</translation></message>
    <message id="TelemetryCrashDontSend"><translation>Niet verzenden</translation></message>
    <message id="TelemetryAnalyticsQuestionTitle"><translation>We hebben uw hulp nodig</translation></message>
    <message id="TelemetryAnalyticsQuestionText"><translation>Om onze app voortdurend te verbeteren, willen we graag weten hoe u deze gebruikt.&#10;&#10;Als u akkoord gaat, verzamelen we algemene informatie die regelmatig naar ons wordt verzonden. Meer details vindt u in het privacybeleid.&#10;&#10;We verzamelen geen persoonsgegevens.</translation></message>
    <message id="TelemetryAnalyticsEnable"><translation>Ik help graag</translation></message>
    <message id="TelemetryAnalyticsDisable"><translation>Nee, bedankt</translation></message>
    <message id="Settings"><translation>Instellingen</translation></message>
    <message id="SettingsUsageTrackingLabel"><translation>Gebruiksstatistieken verzenden</translation></message>
    <message id="SettingsCrashReportLabel"><translation>Crashrapporten verzenden</translation></message>
    <message id="CrashReportSent"><translation>Crashrapporten worden automatisch verzonden</translation></message>
    <message id="CrashReportNotSent"><translation>Crashrapporten worden niet automatisch verzonden</translation></message>
    <message id="UsageStatisticsSent"><translation>Gebruiksstatistieken worden verzonden</translation></message>
    <message id="UsageStatisticsNotSent"><translation>Gebruiksstatistieken worden niet verzonden</translation></message>
</context>
</TS>
