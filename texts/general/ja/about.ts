<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="ApplicationInfoView_3rdPartyLibraries"><translation>サードパーティ ライブラリ</translation></message>
    <message id="ApplicationInfoView_Caption"><translation>情報</translation></message>
    <message id="ApplicationInfoView_ReadLicense"><translation>ライセンス</translation></message>
    <message id="ApplicationInfoView_ReadPrivacyPolicy"><translation>プライバシーポリシー</translation></message>
    <message id="ApplicationInfoView_VisitProjectPage"><translation>プロジェクト ページ</translation></message>
    <message id="CopyrigthInfo"><translation>© 2026 Tambrel の作者。無断複写・転載を禁じます。</translation></message>
    <message id="InfoItem_BrowseTo"><translation>'{0}' を開く</translation></message>
    <message id="InfoItem_ReadLicense"><translation>ライセンス</translation></message>
    <message id="InfoItem_VisitProjectPage"><translation>プロジェクト ページ</translation></message>
    <message id="PrivacyPolicy_Caption"><translation>プライバシーポリシー</translation></message>
</context>
</TS>
