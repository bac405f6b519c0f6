<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="DiagnosticReport_Lbl"><translation>Ci dispiace che tu abbia un problema con la nostra app e ti ringraziamo per le tue indicazioni.&#13;&#10;Trasferiamo le informazioni in modo sicuro tramite caricamento cifrato.</translation></message>
    <message id="DiagnosticReport_Placeholder"><translation>Descrivi:&#13;&#10;• cosa hai fatto&#13;&#10;• cosa ti aspettavi&#13;&#10;• cosa è successo davvero&#13;&#10;• il n. di ticket TAMBREL (se disponibile)</translation></message>
    <message id="DiagnosticReport_EditorCaption"><translation>Aggiungi la tua descrizione...</translation></message>
    <message id="DiagnosticReport_InformationToSend_Title"><translation>Informazioni allegate</translation></message>
    <message id="DiagnosticReport_InformationToSend_Text"><translation>Oltre alle informazioni di base su app e sistema, al nostro team di supporto verranno inviati i seguenti file di log:</translation></message>
    <message id="DiagnosticReport_SendDbText"><translation>Invia il database solo se richiesto dal team di supporto. Puoi continuare a lavorare mentre il file viene trasferito in background.</translation></message>
    <message id="DiagnosticReport_SendDbBtnText"><translation>Allega database</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Title"><translation>Informazioni sulla privacy</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Text"><translation>Le informazioni condivise vengono esaminate da noi allo scopo di risolvere il problema.&#13;&#10;Per maggiori informazioni leggi il capitolo "Trasmissione delle informazioni di log" dell'informativa sulla privacy.</translation></message>
    <message id="DiagnosticReportPrivacyPolicyBtn_Title"><translation>Leggi l'informativa sulla privacy</translation></message>
    <message id="DiagnosticReportSendBtn_Title"><translation>Invia</translation></message>
    <message id="DiagnosticReport_Wrn_Title"><translation>Descrizione mancante</translation></message>
    <message id="DiagnosticReport_Wrn_Msg"><translation>Prima di procedere, valuta di inserire una descrizione dell'errore nel campo descrizione.</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Send"><translation>Invia comunque</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Cancel"><translation>Indietro</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Diagnostic_Data_sent_successfully"><translation>I dati diagnostici sono stati inviati</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed_because_of_DB"><translation>Si sono verificati problemi con il file del database. Prova a inviare il rapporto senza il database.</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed__Please_try_again_later"><translation>Invio non riuscito. Riprova più tardi.</translation></message>
    <message id="SendingDiagnosticReport"><translation>Il rapporto diagnostico è in preparazione e verrà inviato a breve</translation></message>
</context>
</TS>
