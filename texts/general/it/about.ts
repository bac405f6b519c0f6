<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="ApplicationInfoView_3rdPartyLibraries"><translation>Librerie di terze parti</translation></message>
    <message id="ApplicationInfoView_Caption"><translation>Informazioni</translation></message>
    <message id="ApplicationInfoView_ReadLicense"><translation>Licenza</translation></message>
    <message id="ApplicationInfoView_ReadPrivacyPolicy"><translation>Informativa sulla privacy</translation></message>
    <message id="ApplicationInfoView_VisitProjectPage"><translation>Pagina del progetto</translation></message>
    <message id="CopyrigthInfo"><translation>© 2026 Gli autori di Tambrel. Tutti i diritti riservati.</translation></message>
    <message id="InfoItem_BrowseTo"><translation>Vai a '{0}'</translation></message>
    <message id="InfoItem_ReadLicense"><translation>Licenza</translation></message>
    <message id="InfoItem_VisitProjectPage"><translation>Pagina del progetto</translation></message>
    <message id="PrivacyPolicy_Caption"><translation>Informativa sulla privacy</translation></message>
</context>
</TS>
