<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="ApplicationInfoView_3rdPartyLibraries"><translation>Bibliotecas de terceros</translation></message>
    <message id="ApplicationInfoView_Caption"><translation>Acerca de</translation></message>
    <message id="ApplicationInfoView_ReadLicense"><translation>Licencia</translation></message>
    <message id="ApplicationInfoView_ReadPrivacyPolicy"><translation>Política de privacidad</translation></message>
    <message id="ApplicationInfoView_VisitProjectPage"><translation>Página del proyecto</translation></message>
    <message id="CopyrigthInfo"><translation>© 2026 Los autores de Tambrel. Todos los derechos reservados.</translation></message>
    <message id="InfoItem_BrowseTo"><translation>Ir a '{0}'</translation></message>
    <message id="InfoItem_ReadLicense"><translation>Licencia</translation></message>
    <message id="InfoItem_VisitProjectPage"><translation>Página del proyecto</translation></message>
    <message id="PrivacyPolicy_Caption"><translation>Política de privacidad</translation></message>
</context>
</TS>
