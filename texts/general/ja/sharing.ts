<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="Share_Message"><translation>このファイルをどのように渡しますか？</translation></message>
    <message id="Share_Mail"><translation>メールで送信</translation></message>
    <message id="Share_OpenWith"><translation>アプリで開く…</translation></message>
    <message id="Share_SaveCopy"><translation>コピーを保存…</translation></message>
    <message id="Share_Failed"><translation>ファイルを共有できませんでした。</translation></message>
    <message id="Share_NotOffered"><translation>このデスクトップではその共有方法を利用できません。</translation></message>
</context>
</TS>
