<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="DiagnosticReport_Lbl"><translation>Nous sommes désolés que vous rencontriez un problème avec notre application et vous remercions de vos indications.&#13;&#10;Nous transmettons les informations en toute sécurité par un envoi chiffré.</translation></message>
    <message id="DiagnosticReport_Placeholder"><translation>Veuillez décrire :&#13;&#10;• ce que vous avez fait&#13;&#10;• ce que vous attendiez&#13;&#10;• ce qui s'est réellement passé&#13;&#10;• le n° de ticket TAMBREL (si disponible)</translation></message>
    <message id="DiagnosticReport_EditorCaption"><translation>Veuillez ajouter votre description...</translation></message>
    <message id="DiagnosticReport_InformationToSend_Title"><translation>Informations jointes</translation></message>
    <message id="DiagnosticReport_InformationToSend_Text"><translation>En plus des informations de base sur l'application et le système, les fichiers journaux suivants seront envoyés à notre équipe d'assistance :</translation></message>
    <message id="DiagnosticReport_SendDbText"><translation>N'envoyez la base de données que si l'équipe d'assistance le demande. Vous pouvez continuer à travailler pendant le transfert du fichier en arrière-plan.</translation></message>
    <message id="DiagnosticReport_SendDbBtnText"><translation>Joindre la base de données</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Title"><translation>Informations sur la confidentialité</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Text"><translation>Les informations partagées sont examinées par nos soins afin de résoudre le problème.&#13;&#10;Pour en savoir plus, lisez le chapitre « Transmission des informations du journal » de la politique de confidentialité.</translation></message>
    <message id="DiagnosticReportPrivacyPolicyBtn_Title"><translation>Lire la politique de confidentialité</translation></message>
    <message id="DiagnosticReportSendBtn_Title"><translation>Envoyer</translation></message>
    <message id="DiagnosticReport_Wrn_Title"><translation>Description manquante</translation></message>
    <message id="DiagnosticReport_Wrn_Msg"><translation>Avant de continuer, pensez à décrire l'erreur dans le champ de description.</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Send"><translation>Envoyer quand même</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Cancel"><translation>Retour</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Diagnostic_Data_sent_successfully"><translation>Les données de diagnostic ont été envoyées</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed_because_of_DB"><translation>Le fichier de la base de données pose problème. Essayez d'envoyer le rapport sans la base de données.</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed__Please_try_again_later"><translation>Échec de l'envoi. Veuillez réessayer plus tard.</translation></message>
    <message id="SendingDiagnosticReport"><translation>Le rapport de diagnostic est en préparation et sera envoyé sous peu</translation></message>
</context>
</TS>
