<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="Feedback_Title"><translation>Feedback</translation></message>
    <message id="Feedback_ExtendedLog"><translation>Utökad logg</translation></message>
    <message id="Feedback_Lbl"><translation>När den är aktiverad skrivs mer intern information till loggen. Det hjälper oss att analysera problem bättre. Inställningen stängs av automatiskt när diagnosrapporten skickas.</translation></message>
    <message id="Feedback_DiagnosticReportCaption"><translation>Diagnosrapport</translation></message>
    <message id="ExtendedLogEnabledNotification_Title"><translation>Utökad logg aktiverad</translation></message>
    <message id="ExtenedLogEnabledNotification_Text"><translation>Loggen är inställd på utförlig</translation></message>
    <message id="ExtendedLogEnabledNotificationBtn_Title"><translation>Skicka rapport</translation></message>
</context>
</TS>
