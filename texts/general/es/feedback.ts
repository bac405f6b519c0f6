<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="Feedback_Title"><translation>Comentarios</translation></message>
    <message id="Feedback_ExtendedLog"><translation>Registro ampliado</translation></message>
    <message id="Feedback_Lbl"><translation>Si se activa, se escribe más información interna en el registro. Esto nos ayuda a analizar mejor los problemas. El ajuste se desactiva automáticamente al enviar el informe de diagnóstico.</translation></message>
    <message id="Feedback_DiagnosticReportCaption"><translation>Informe de diagnóstico</translation></message>
    <message id="ExtendedLogEnabledNotification_Title"><translation>Registro ampliado activado</translation></message>
    <message id="ExtenedLogEnabledNotification_Text"><translation>El registro está en modo detallado</translation></message>
    <message id="ExtendedLogEnabledNotificationBtn_Title"><translation>Enviar informe</translation></message>
</context>
</TS>
