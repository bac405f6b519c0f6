<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="CharMaxCountExceeded"><translation>最大文字数を超えています</translation></message>
</context>
</TS>
