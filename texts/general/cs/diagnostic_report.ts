<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="DiagnosticReport_Lbl"><translation>Je nám líto, že máte s aplikací potíže, a děkujeme za vaše podněty.&#13;&#10;Informace přenášíme bezpečně šifrovaným přenosem.</translation></message>
    <message id="DiagnosticReport_Placeholder"><translation>Popište prosím:&#13;&#10;• co jste udělali&#13;&#10;• co jste očekávali&#13;&#10;• co se skutečně stalo&#13;&#10;• číslo tiketu TAMBREL (je-li k dispozici)</translation></message>
    <message id="DiagnosticReport_EditorCaption"><translation>Přidejte prosím popis...</translation></message>
    <message id="DiagnosticReport_InformationToSend_Title"><translation>Přiložené informace</translation></message>
    <message id="DiagnosticReport_InformationToSend_Text"><translation>Kromě základních informací o aplikaci a systému budou našemu týmu podpory odeslány tyto soubory protokolu:</translation></message>
    <message id="DiagnosticReport_SendDbText"><translation>Databázi odesílejte, jen pokud o ni požádá tým podpory. Během přenosu souboru na pozadí můžete dál pracovat.</translation></message>
    <message id="DiagnosticReport_SendDbBtnText"><translation>Přiložit databázi</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Title"><translation>Informace o ochraně soukromí</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Text"><translation>Sdílené informace posuzujeme za účelem odstranění problému.&#13;&#10;Další informace najdete v kapitole „Přenos informací z protokolu“ zásad ochrany soukromí.</translation></message>
    <message id="DiagnosticReportPrivacyPolicyBtn_Title"><translation>Přečíst zásady ochrany soukromí</translation></message>
    <message id="DiagnosticReportSendBtn_Title"><translation>Odeslat</translation></message>
    <message id="DiagnosticReport_Wrn_Title"><translation>Chybí popis</translation></message>
    <message id="DiagnosticReport_Wrn_Msg"><translation>Než budete pokračovat, zvažte prosím zadání popisu chyby do pole popisu.</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Send"><translation>Přesto odeslat</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Cancel"><translation>Zpět</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Diagnostic_Data_sent_successfully"><translation>Diagnostická data byla úspěšně odeslána</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed_because_of_DB"><translation>Se souborem databáze nastaly potíže. Zkuste zprávu odeslat bez databáze.</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed__Please_try_again_later"><translation>Odeslání se nezdařilo. Zkuste to prosím později.</translation></message>
    <message id="SendingDiagnosticReport"><translation>Diagnostická zpráva se připravuje a brzy bude odeslána</translation></message>
</context>
</TS>
