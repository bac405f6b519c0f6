<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="ApplicationInfoView_3rdPartyLibraries"><translation>Bibliothèques tierces</translation></message>
    <message id="ApplicationInfoView_Caption"><translation>À propos</translation></message>
    <message id="ApplicationInfoView_ReadLicense"><translation>Licence</translation></message>
    <message id="ApplicationInfoView_ReadPrivacyPolicy"><translation>Politique de confidentialité</translation></message>
    <message id="ApplicationInfoView_VisitProjectPage"><translation>Page du projet</translation></message>
    <message id="CopyrigthInfo"><translation>© 2026 Les auteurs de Tambrel. Tous droits réservés.</translation></message>
    <message id="InfoItem_BrowseTo"><translation>Aller à « {0} »</translation></message>
    <message id="InfoItem_ReadLicense"><translation>Licence</translation></message>
    <message id="InfoItem_VisitProjectPage"><translation>Page du projet</translation></message>
    <message id="PrivacyPolicy_Caption"><translation>Politique de confidentialité</translation></message>
</context>
</TS>
