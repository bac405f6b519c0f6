<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="NumericEdit_ValueOverMaxValue"><translation>最大值为 {0}</translation></message>
    <message id="NumericEdit_ValueUnderMinValue"><translation>最小值为 {0}</translation></message>
    <message id="DurationEdit_InvalidDuration"><translation>请指定有效的时长</translation></message>
</context>
</TS>
