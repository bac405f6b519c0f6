<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="ApplicationInfoView_3rdPartyLibraries"><translation>第三方库</translation></message>
    <message id="ApplicationInfoView_Caption"><translation>关于</translation></message>
    <message id="ApplicationInfoView_ReadLicense"><translation>许可证</translation></message>
    <message id="ApplicationInfoView_ReadPrivacyPolicy"><translation>隐私政策</translation></message>
    <message id="ApplicationInfoView_VisitProjectPage"><translation>项目主页</translation></message>
    <message id="CopyrigthInfo"><translation>© 2026 Tambrel 作者。保留所有权利。</translation></message>
    <message id="InfoItem_BrowseTo"><translation>转到“{0}”</translation></message>
    <message id="InfoItem_ReadLicense"><translation>许可证</translation></message>
    <message id="InfoItem_VisitProjectPage"><translation>项目主页</translation></message>
    <message id="PrivacyPolicy_Caption"><translation>隐私政策</translation></message>
</context>
</TS>
