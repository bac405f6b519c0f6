<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="TelemetryCrashQuestionTitle"><translation>Segnalazione di un problema</translation></message>
    <message id="TelemetryCrashQuestionText"><translation>L'app si è chiusa in modo imprevisto. Vuoi inviare una segnalazione anonima per aiutarci a risolvere il problema?</translation></message>
    <message id="TelemetryCrashAlwaysSend"><translation>Invia sempre</translation></message>
    <message id="TelemetryCrashSend"><translation>Invia</translation></message>
    <message id="TelemetryCrashDontSend"><translation>Non inviare</translation></message>
    <message id="TelemetryAnalyticsQuestionTitle"><translation>Abbiamo bisogno del tuo aiuto</translation></message>
    <message id="TelemetryAnalyticsQuestionText"><translation>Per migliorare continuamente la nostra app, vorremmo sapere come la usi.&#10;&#10;Se sei d'accordo, raccoglieremo informazioni generiche che ci vengono inviate periodicamente. Maggiori dettagli sono nell'informativa sulla privacy.&#10;&#10;Non raccoglieremo alcun dato personale.</translation></message>
    <message id="TelemetryAnalyticsEnable"><translation>Volentieri</translation></message>
    <message id="TelemetryAnalyticsDisable"><translation>No, grazie</translation></message>
    <message id="Settings"><translation>Impostazioni</translation></message>
    <message id="SettingsUsageTrackingLabel"><translation>Invia statistiche di utilizzo</translation></message>
    <message id="SettingsCrashReportLabel"><translation>Invia segnalazioni di arresto</translation></message>
    <message id="CrashReportSent"><translation>Le segnalazioni di arresto verranno inviate automaticamente</translation></message>
    <message id="CrashReportNotSent"><translation>Le segnalazioni di arresto non verranno inviate automaticamente</translation></message>
    <message id="UsageStatisticsSent"><translation>Le statistiche di utilizzo verranno inviate</translation></message>
    <message id="UsageStatisticsNotSent"><translation>Le statistiche di utilizzo non verranno inviate</translation></message>
</context>
</TS>
