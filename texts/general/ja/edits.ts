<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="ValidationFunctionBroken"><translation>構成に問題があります。管理者に連絡してください。</translation></message>
</context>
</TS>
