<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="Feedback_Title"><translation>Zpětná vazba</translation></message>
    <message id="Feedback_ExtendedLog"><translation>Rozšířený protokol</translation></message>
    <message id="Feedback_Lbl"><translation>Po zapnutí se do protokolu zapisuje více interních informací. To nám pomáhá lépe analyzovat problémy. Nastavení se po odeslání diagnostické zprávy automaticky vypne.</translation></message>
    <message id="Feedback_DiagnosticReportCaption"><translation>Diagnostická zpráva</translation></message>
    <message id="ExtendedLogEnabledNotification_Title"><translation>Rozšířený protokol zapnut</translation></message>
    <message id="ExtenedLogEnabledNotification_Text"><translation>Protokol je přepnut na podrobný</translation></message>
    <message id="ExtendedLogEnabledNotificationBtn_Title"><translation>Odeslat zprávu</translation></message>
</context>
</TS>
