<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="Feedback_Title"><translation>Feedback</translation></message>
    <message id="Feedback_ExtendedLog"><translation>Uitgebreid logboek</translation></message>
    <message id="Feedback_Lbl"><translation>Indien ingeschakeld, wordt meer interne informatie in het logboek geschreven. Zo kunnen we problemen beter analyseren. De instelling wordt automatisch uitgeschakeld bij het verzenden van het diagnoserapport.</translation></message>
    <message id="Feedback_DiagnosticReportCaption"><translation>Diagnoserapport</translation></message>
    <message id="ExtendedLogEnabledNotification_Title"><translation>Uitgebreid logboek ingeschakeld</translation></message>
    <message id="ExtenedLogEnabledNotification_Text"><translation>Het logboek staat op uitgebreid</translation></message>
    <message id="ExtendedLogEnabledNotificationBtn_Title"><translation>Rapport verzenden</translation></message>
</context>
</TS>
