<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="TelemetryCrashQuestionTitle"><translation>Informe de problema</translation></message>
    <message id="TelemetryCrashQuestionText"><translation>La aplicación se cerró inesperadamente. ¿Desea enviar un informe anónimo para que podamos solucionar el problema?</translation></message>
    <message id="TelemetryCrashAlwaysSend"><translation>Enviar siempre</translation></message>
    <message id="TelemetryCrashSend"><translation>Enviar</translation></message>
    <message id="TelemetryCrashDontSend"><translation>No enviar</translation></message>
    <message id="TelemetryAnalyticsQuestionTitle"><translation>Necesitamos su ayuda</translation></message>
    <message id="TelemetryAnalyticsQuestionText"><translation>Para mejorar continuamente nuestra aplicación, nos gustaría saber cómo la utiliza.&#10;&#10;Si está de acuerdo, recopilaremos información general que se nos envía periódicamente. Encontrará más detalles en la política de privacidad.&#10;&#10;No recopilaremos ningún dato personal.</translation></message>
    <message id="TelemetryAnalyticsEnable"><translation>Con gusto ayudo</translation></message>
    <message id="TelemetryAnalyticsDisable"><translation>No, gracias</translation></message>
    <message id="Settings"><translation>Ajustes</translation></message>
    <message id="SettingsUsageTrackingLabel"><translation>Enviar estadísticas de uso</translation></message>
    <message id="SettingsCrashReportLabel"><translation>Enviar informes de errores</translation></message>
    <message id="CrashReportSent"><translation>Los informes de errores se enviarán automáticamente</translation></message>
    <message id="CrashReportNotSent"><translation>Los informes de errores no se enviarán automáticamente</translation></message>
    <message id="UsageStatisticsSent"><translation>Se enviarán las estadísticas de uso</translation></message>
    <message id="UsageStatisticsNotSent"><translation>No se enviarán las estadísticas de uso</translation></message>
</context>
</TS>
