<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="Feedback_Title"><translation>Commentaires</translation></message>
    <message id="Feedback_ExtendedLog"><translation>Journal détaillé</translation></message>
    <message id="Feedback_Lbl"><translation>Une fois activé, davantage d'informations internes sont écrites dans le journal. Cela nous aide à mieux analyser les problèmes. Le réglage est désactivé automatiquement à l'envoi du rapport de diagnostic.</translation></message>
    <message id="Feedback_DiagnosticReportCaption"><translation>Rapport de diagnostic</translation></message>
    <message id="ExtendedLogEnabledNotification_Title"><translation>Journal détaillé activé</translation></message>
    <message id="ExtenedLogEnabledNotification_Text"><translation>Le journal est passé en mode détaillé</translation></message>
    <message id="ExtendedLogEnabledNotificationBtn_Title"><translation>Envoyer le rapport</translation></message>
</context>
</TS>
