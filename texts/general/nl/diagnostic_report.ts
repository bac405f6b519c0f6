<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="DiagnosticReport_Lbl"><translation>Het spijt ons dat u een probleem hebt met onze app en we danken u voor uw input.&#13;&#10;We verzenden de informatie veilig via een versleutelde upload.</translation></message>
    <message id="DiagnosticReport_Placeholder"><translation>Beschrijf alstublieft:&#13;&#10;• wat u deed&#13;&#10;• wat u verwachtte&#13;&#10;• wat er werkelijk gebeurde&#13;&#10;• het TAMBREL-ticketnr. (indien beschikbaar)</translation></message>
    <message id="DiagnosticReport_EditorCaption"><translation>Voeg uw beschrijving toe...</translation></message>
    <message id="DiagnosticReport_InformationToSend_Title"><translation>Bijgevoegde informatie</translation></message>
    <message id="DiagnosticReport_InformationToSend_Text"><translation>Naast basisinformatie over de app en het systeem worden de volgende logbestanden naar ons supportteam verzonden:</translation></message>
    <message id="DiagnosticReport_SendDbText"><translation>Verzend de database alleen op verzoek van het supportteam. U kunt doorwerken terwijl het bestand op de achtergrond wordt overgedragen.</translation></message>
    <message id="DiagnosticReport_SendDbBtnText"><translation>Database bijvoegen</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Title"><translation>Privacy-informatie</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Text"><translation>De gedeelde informatie wordt door ons bekeken om het probleem op te lossen.&#13;&#10;Lees het hoofdstuk 'Overdracht van loginformatie' van het privacybeleid voor meer informatie.</translation></message>
    <message id="DiagnosticReportPrivacyPolicyBtn_Title"><translation>Privacybeleid lezen</translation></message>
    <message id="DiagnosticReportSendBtn_Title"><translation>Verzenden</translation></message>
    <message id="DiagnosticReport_Wrn_Title"><translation>Beschrijving ontbreekt</translation></message>
    <message id="DiagnosticReport_Wrn_Msg"><translation>Overweeg voordat u verdergaat een foutbeschrijving in het beschrijvingsveld in te vullen.</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Send"><translation>Toch verzenden</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Cancel"><translation>Terug</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Diagnostic_Data_sent_successfully"><translation>Diagnosegegevens zijn verzonden</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed_because_of_DB"><translation>Er waren problemen met het databasebestand. Probeer het rapport zonder database te verzenden.</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed__Please_try_again_later"><translation>Verzenden mislukt. Probeer het later opnieuw.</translation></message>
    <message id="SendingDiagnosticReport"><translation>Het diagnoserapport wordt voorbereid en binnenkort verzonden</translation></message>
</context>
</TS>
