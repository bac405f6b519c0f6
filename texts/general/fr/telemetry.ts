<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="TelemetryCrashQuestionTitle"><translation>Rapport de problème</translation></message>
    <message id="TelemetryCrashQuestionText"><translation>L'application s'est fermée de manière inattendue. Voulez-vous envoyer un rapport anonyme pour nous aider à corriger le problème ?</translation></message>
    <message id="TelemetryCrashAlwaysSend"><translation>Toujours envoyer</translation></message>
    <message id="TelemetryCrashSend"><translation>Envoyer</translation></message>
    <message id="TelemetryCrashDontSend"><translation>Ne pas envoyer</translation></message>
    <message id="TelemetryAnalyticsQuestionTitle"><translation>Nous avons besoin de votre aide</translation></message>
    <message id="TelemetryAnalyticsQuestionText"><translation>Pour améliorer sans cesse notre application, nous aimerions savoir comment vous l'utilisez.&#10;&#10;Si vous acceptez, nous recueillerons des informations générales qui nous sont transmises régulièrement. Vous trouverez plus de détails dans la politique de confidentialité.&#10;&#10;Nous ne recueillons aucune donnée personnelle.</translation></message>
    <message id="TelemetryAnalyticsEnable"><translation>Avec plaisir</translation></message>
    <message id="TelemetryAnalyticsDisable"><translation>Non merci</translation></message>
    <message id="Settings"><translation>Paramètres</translation></message>
    <message id="SettingsUsageTrackingLabel"><translation>Envoyer les statistiques d'utilisation</translation></message>
    <message id="SettingsCrashReportLabel"><translation>Envoyer les rapports de plantage</translation></message>
    <message id="CrashReportSent"><translation>Les rapports de plantage seront envoyés automatiquement</translation></message>
    <message id="CrashReportNotSent"><translation>Les rapports de plantage ne seront pas envoyés automatiquement</translation></message>
    <message id="UsageStatisticsSent"><translation>Les statistiques d'utilisation seront envoyées</translation></message>
    <message id="UsageStatisticsNotSent"><translation>Les statistiques d'utilisation ne seront pas envoyées</translation></message>
</context>
</TS>
