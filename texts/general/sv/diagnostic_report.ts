<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="DiagnosticReport_Lbl"><translation>Vi beklagar att du har problem med appen och tackar för dina synpunkter.&#13;&#10;Vi överför informationen säkert via krypterad uppladdning.</translation></message>
    <message id="DiagnosticReport_Placeholder"><translation>Beskriv:&#13;&#10;• vad du gjorde&#13;&#10;• vad du förväntade dig&#13;&#10;• vad som faktiskt hände&#13;&#10;• TAMBREL-ärendenumret (om det finns)</translation></message>
    <message id="DiagnosticReport_EditorCaption"><translation>Lägg till din beskrivning...</translation></message>
    <message id="DiagnosticReport_InformationToSend_Title"><translation>Bifogad information</translation></message>
    <message id="DiagnosticReport_InformationToSend_Text"><translation>Utöver grundläggande app- och systeminformation skickas följande loggfiler till vårt supportteam:</translation></message>
    <message id="DiagnosticReport_SendDbText"><translation>Skicka databasen endast om supportteamet ber om det. Du kan fortsätta arbeta medan filen överförs i bakgrunden.</translation></message>
    <message id="DiagnosticReport_SendDbBtnText"><translation>Bifoga databas</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Title"><translation>Integritetsinformation</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Text"><translation>Den delade informationen granskas av oss för att åtgärda problemet.&#13;&#10;Läs kapitlet ”Överföring av logginformation” i integritetspolicyn för mer information.</translation></message>
    <message id="DiagnosticReportPrivacyPolicyBtn_Title"><translation>Läs integritetspolicyn</translation></message>
    <message id="DiagnosticReportSendBtn_Title"><translation>Skicka</translation></message>
    <message id="DiagnosticReport_Wrn_Title"><translation>Beskrivning saknas</translation></message>
    <message id="DiagnosticReport_Wrn_Msg"><translation>Innan du fortsätter, överväg att skriva en felbeskrivning i beskrivningsfältet.</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Send"><translation>Skicka ändå</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Cancel"><translation>Tillbaka</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Diagnostic_Data_sent_successfully"><translation>Diagnosdata har skickats</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed_because_of_DB"><translation>Det uppstod problem med databasfilen. Försök skicka rapporten utan databasen.</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed__Please_try_again_later"><translation>Det gick inte att skicka. Försök igen senare.</translation></message>
    <message id="SendingDiagnosticReport"><translation>Diagnosrapporten förbereds och skickas inom kort</translation></message>
</context>
</TS>
