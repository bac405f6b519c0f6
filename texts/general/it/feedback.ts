<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="Feedback_Title"><translation>Feedback</translation></message>
    <message id="Feedback_ExtendedLog"><translation>Log esteso</translation></message>
    <message id="Feedback_Lbl"><translation>Se attivato, nel log vengono scritte più informazioni interne. Questo ci aiuta ad analizzare meglio i problemi. L'impostazione si disattiva automaticamente all'invio del rapporto diagnostico.</translation></message>
    <message id="Feedback_DiagnosticReportCaption"><translation>Rapporto diagnostico</translation></message>
    <message id="ExtendedLogEnabledNotification_Title"><translation>Log esteso attivo</translation></message>
    <message id="ExtenedLogEnabledNotification_Text"><translation>Il log è impostato su dettagliato</translation></message>
    <message id="ExtendedLogEnabledNotificationBtn_Title"><translation>Invia rapporto</translation></message>
</context>
</TS>
