<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="Launch_CallFailed"><translation>通話を開始できませんでした。</translation></message>
    <message id="Launch_RouteFailed"><translation>ルートを地図に表示できませんでした。</translation></message>
    <message id="Launch_MessageFailed"><translation>メッセージを作成できませんでした。</translation></message>
    <message id="Launch_AddressFailed"><translation>アドレスを開けませんでした。</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>メールを作成できませんでした&#10;エラーメッセージ:</translation></message>
    <message id="Mail_NoApplication"><translation>メールアプリを利用できません</translation></message>
</context>
</TS>
