<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="UnknownElementType"><translation>不明な要素タイプ</translation></message>
    <message id="UnknownElementTypeDescription"><translation>要素タイプ '{0}' はサポートされていません</translation></message>
    <message id="UnknownModelType"><translation>不明なモデルタイプ</translation></message>
    <message id="UnknownModelTypeDescription"><translation>モデルタイプ '{0}' のビューモデルが見つかりません</translation></message>
</context>
</TS>
