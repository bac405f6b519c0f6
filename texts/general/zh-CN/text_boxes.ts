<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="DurationEdit_DurationConvertedAndRounded"><translation>时长已转换为 h:mm 格式，并已按步长（{0} 分钟）调整</translation></message>
    <message id="DurationEdit_DurationConverted"><translation>时长已转换为 h:mm 格式</translation></message>
    <message id="DurationEdit_DurationRounded"><translation>时长已按步长（{0} 分钟）调整</translation></message>
</context>
</TS>
