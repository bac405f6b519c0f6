<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="ApplicationInfoView_3rdPartyLibraries"><translation>3rd Party Libraries</translation></message>
    <message id="ApplicationInfoView_Caption"><translation>About</translation></message>
    <message id="ApplicationInfoView_ReadLicense"><translation>Licence</translation></message>
    <message id="ApplicationInfoView_ReadPrivacyPolicy"><translation>Privacy Policy</translation></message>
    <message id="ApplicationInfoView_VisitProjectPage"><translation>Project Page</translation></message>
    <message id="CopyrigthInfo"><translation>© 2026 The Tambrel authors. All rights reserved.</translation></message>
    <message id="InfoItem_BrowseTo"><translation>Browse to '{0}'</translation></message>
    <message id="InfoItem_ReadLicense"><translation>Licence</translation></message>
    <message id="InfoItem_VisitProjectPage"><translation>Project Page</translation></message>
    <message id="PrivacyPolicy_Caption"><translation>Privacy Policy</translation></message>
</context>
</TS>
