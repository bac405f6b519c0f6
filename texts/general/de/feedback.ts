<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="Feedback_Title"><translation>Feedback</translation></message>
    <message id="Feedback_ExtendedLog"><translation>Erweitertes Protokoll</translation></message>
    <message id="Feedback_Lbl"><translation>Wenn aktiviert, werden mehr interne Informationen protokolliert. Das hilft uns, Probleme besser zu analysieren. Die Einstellung wird beim Senden des Diagnoseberichts automatisch ausgeschaltet.</translation></message>
    <message id="Feedback_DiagnosticReportCaption"><translation>Diagnosebericht</translation></message>
    <message id="ExtendedLogEnabledNotification_Title"><translation>Erweitertes Protokoll aktiv</translation></message>
    <message id="ExtenedLogEnabledNotification_Text"><translation>Das Protokoll ist auf ausführlich gestellt</translation></message>
    <message id="ExtendedLogEnabledNotificationBtn_Title"><translation>Bericht senden</translation></message>
</context>
</TS>
