<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="LoginTitle"><translation>ようこそ</translation></message>
    <message id="LoginButtonPrefix"><translation>次の方法でログイン</translation></message>
    <message id="EnvironmentSelectionGreetingTitle"><translation>ようこそ、{0} さん</translation></message>
    <message id="EnvironmentSelectionSubtitle"><translation>環境を選択してください</translation></message>
    <message id="WaitingForLogin"><translation>別のウィンドウでのログインを待っています。</translation></message>
    <message id="Back"><translation>戻る</translation></message>
</context>
</TS>
