<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="Done"><translation>Terminé</translation></message>
    <message id="SendReportButton"><translation>Envoyer un rapport</translation></message>
</context>
</TS>
