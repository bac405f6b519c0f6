<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="Barcode"><translation>バーコード</translation></message>
    <message id="BarcodeDataError"><translation>指定されたデータはバーコード形式 {0} で表示できません。</translation></message>
</context>
</TS>
