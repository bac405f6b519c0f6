<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="DateCaptionDefault"><translation>日期</translation></message>
    <message id="TimeCaptionDefault"><translation>时间</translation></message>
    <message id="AssistiveTextPattern"><translation>输入格式 {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>时间已对齐到步长（{0} 分钟）</translation></message>
    <message id="StartTimeCaptionDefault"><translation>开始时间</translation></message>
    <message id="EndTimeCaptionDefault"><translation>结束时间</translation></message>
    <message id="StartDateCaptionDefault"><translation>开始日期</translation></message>
    <message id="EndDateCaptionDefault"><translation>结束日期</translation></message>
    <message id="DurationCaptionDefault"><translation>时长</translation></message>
</context>
</TS>
