<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="ApplicationInfoView_3rdPartyLibraries"><translation>Tredjepartsbibliotek</translation></message>
    <message id="ApplicationInfoView_Caption"><translation>Om</translation></message>
    <message id="ApplicationInfoView_ReadLicense"><translation>Licens</translation></message>
    <message id="ApplicationInfoView_ReadPrivacyPolicy"><translation>Integritetspolicy</translation></message>
    <message id="ApplicationInfoView_VisitProjectPage"><translation>Projektsida</translation></message>
    <message id="CopyrigthInfo"><translation>© 2026 Tambrels upphovsmän. Alla rättigheter förbehållna.</translation></message>
    <message id="InfoItem_BrowseTo"><translation>Gå till '{0}'</translation></message>
    <message id="InfoItem_ReadLicense"><translation>Licens</translation></message>
    <message id="InfoItem_VisitProjectPage"><translation>Projektsida</translation></message>
    <message id="PrivacyPolicy_Caption"><translation>Integritetspolicy</translation></message>
</context>
</TS>
