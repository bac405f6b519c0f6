<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="UnknownFileType"><translation>不明</translation></message>
</context>
</TS>
