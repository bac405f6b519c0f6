<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="DiagnosticReport_Lbl"><translation>Es tut uns leid, dass Sie ein Problem mit unserer App haben, und wir danken Ihnen für Ihre Hinweise.&#13;&#10;Wir übertragen die Informationen sicher per verschlüsseltem Upload.</translation></message>
    <message id="DiagnosticReport_Placeholder"><translation>Bitte beschreiben Sie:&#13;&#10;• was Sie getan haben&#13;&#10;• was Sie erwartet haben&#13;&#10;• was tatsächlich passiert ist&#13;&#10;• die TAMBREL-Ticketnummer (falls vorhanden)</translation></message>
    <message id="DiagnosticReport_EditorCaption"><translation>Bitte fügen Sie Ihre Beschreibung hinzu...</translation></message>
    <message id="DiagnosticReport_InformationToSend_Title"><translation>Angehängte Informationen</translation></message>
    <message id="DiagnosticReport_InformationToSend_Text"><translation>Zusätzlich zu grundlegenden App- und Systeminformationen werden folgende Protokolldateien an unser Support-Team gesendet:</translation></message>
    <message id="DiagnosticReport_SendDbText"><translation>Bitte senden Sie die Datenbank nur auf Anfrage des Support-Teams. Sie können weiterarbeiten, während die Datei im Hintergrund übertragen wird.</translation></message>
    <message id="DiagnosticReport_SendDbBtnText"><translation>Datenbank anhängen</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Title"><translation>Datenschutzhinweise</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Text"><translation>Die übermittelten Informationen werden von uns zur Behebung des Problems ausgewertet.&#13;&#10;Weitere Informationen finden Sie im Kapitel „Übermittlung von Protokollinformationen“ der Datenschutzerklärung.</translation></message>
    <message id="DiagnosticReportPrivacyPolicyBtn_Title"><translation>Datenschutzerklärung lesen</translation></message>
    <message id="DiagnosticReportSendBtn_Title"><translation>Senden</translation></message>
    <message id="DiagnosticReport_Wrn_Title"><translation>Beschreibung fehlt</translation></message>
    <message id="DiagnosticReport_Wrn_Msg"><translation>Bitte geben Sie vor dem Fortfahren eine Fehlerbeschreibung im Beschreibungsfeld ein.</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Send"><translation>Trotzdem senden</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Cancel"><translation>Zurück</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Diagnostic_Data_sent_successfully"><translation>Diagnosedaten wurden erfolgreich gesendet</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed_because_of_DB"><translation>Es gab Probleme mit der Datenbankdatei. Bitte senden Sie den Bericht ohne Datenbank.</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed__Please_try_again_later"><translation>Senden fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation></message>
    <message id="SendingDiagnosticReport"><translation>Der Diagnosebericht wird vorbereitet und in Kürze gesendet</translation></message>
</context>
</TS>
