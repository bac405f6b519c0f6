<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="ApplicationInfoView_3rdPartyLibraries"><translation>Bibliotheken van derden</translation></message>
    <message id="ApplicationInfoView_Caption"><translation>Over</translation></message>
    <message id="ApplicationInfoView_ReadLicense"><translation>Licentie</translation></message>
    <message id="ApplicationInfoView_ReadPrivacyPolicy"><translation>Privacybeleid</translation></message>
    <message id="ApplicationInfoView_VisitProjectPage"><translation>Projectpagina</translation></message>
    <message id="CopyrigthInfo"><translation>© 2026 De auteurs van Tambrel. Alle rechten voorbehouden.</translation></message>
    <message id="InfoItem_BrowseTo"><translation>Naar '{0}'</translation></message>
    <message id="InfoItem_ReadLicense"><translation>Licentie</translation></message>
    <message id="InfoItem_VisitProjectPage"><translation>Projectpagina</translation></message>
    <message id="PrivacyPolicy_Caption"><translation>Privacybeleid</translation></message>
</context>
</TS>
