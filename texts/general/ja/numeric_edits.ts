<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="NumericEdit_ValueOverMaxValue"><translation>最大値は {0} です</translation></message>
    <message id="NumericEdit_ValueUnderMinValue"><translation>最小値は {0} です</translation></message>
    <message id="DurationEdit_InvalidDuration"><translation>有効な時間を指定してください</translation></message>
</context>
</TS>
