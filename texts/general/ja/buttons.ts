<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="Done"><translation>完了</translation></message>
    <message id="SendReportButton"><translation>レポートを送信</translation></message>
</context>
</TS>
