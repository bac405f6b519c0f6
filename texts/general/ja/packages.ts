<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="CustomizingVersionTitle"><translation>コンテンツのバージョン:</translation></message>
    <message id="CustomizingInitializationError"><translation>カスタマイズの初期化エラー</translation></message>
</context>
</TS>
