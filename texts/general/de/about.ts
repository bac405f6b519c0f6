<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="ApplicationInfoView_3rdPartyLibraries"><translation>3rd-Party-Bibliotheken</translation></message>
    <message id="ApplicationInfoView_Caption"><translation>Info</translation></message>
    <message id="ApplicationInfoView_ReadLicense"><translation>Lizenz</translation></message>
    <message id="ApplicationInfoView_ReadPrivacyPolicy"><translation>Datenschutzerklärung</translation></message>
    <message id="ApplicationInfoView_VisitProjectPage"><translation>Projektseite</translation></message>
    <message id="CopyrigthInfo"><translation>© 2026 Die Tambrel-Autoren. Alle Rechte vorbehalten.</translation></message>
    <message id="InfoItem_BrowseTo"><translation>Öffnen: '{0}'</translation></message>
    <message id="InfoItem_ReadLicense"><translation>Lizenz</translation></message>
    <message id="InfoItem_VisitProjectPage"><translation>Projektseite</translation></message>
    <message id="PrivacyPolicy_Caption"><translation>Datenschutzerklärung</translation></message>
</context>
</TS>
