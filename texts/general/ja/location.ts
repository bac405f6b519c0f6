<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="Alert_GotIt"><translation>OK</translation></message>
    <message id="PermissionRequest"><translation>許可のリクエスト</translation></message>
</context>
</TS>
