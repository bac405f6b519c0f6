<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="ContactElementModel_Update_Call"><translation>電話</translation></message>
    <message id="ContactElementModel_Update_Message"><translation>メッセージ</translation></message>
    <message id="ContactElementModel_Update_Route"><translation>ルート</translation></message>
</context>
</TS>
