<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="ApplicationInfoView_3rdPartyLibraries"><translation>Knihovny třetích stran</translation></message>
    <message id="ApplicationInfoView_Caption"><translation>O aplikaci</translation></message>
    <message id="ApplicationInfoView_ReadLicense"><translation>Licence</translation></message>
    <message id="ApplicationInfoView_ReadPrivacyPolicy"><translation>Zásady ochrany osobních údajů</translation></message>
    <message id="ApplicationInfoView_VisitProjectPage"><translation>Stránka projektu</translation></message>
    <message id="CopyrigthInfo"><translation>© 2026 Autoři aplikace Tambrel. Všechna práva vyhrazena.</translation></message>
    <message id="InfoItem_BrowseTo"><translation>Přejít na '{0}'</translation></message>
    <message id="InfoItem_ReadLicense"><translation>Licence</translation></message>
    <message id="InfoItem_VisitProjectPage"><translation>Stránka projektu</translation></message>
    <message id="PrivacyPolicy_Caption"><translation>Zásady ochrany osobních údajů</translation></message>
</context>
</TS>
