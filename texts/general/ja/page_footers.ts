<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="Previous"><translation>前へ</translation></message>
    <message id="Next"><translation>次へ</translation></message>
    <message id="Navigation"><translation>ナビゲーション</translation></message>
</context>
</TS>
