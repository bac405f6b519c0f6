<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="DateCaptionDefault"><translation>日付</translation></message>
    <message id="TimeCaptionDefault"><translation>時刻</translation></message>
    <message id="AssistiveTextPattern"><translation>入力形式 {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>時刻を間隔 ({0} 分) に合わせました</translation></message>
    <message id="StartTimeCaptionDefault"><translation>開始時刻</translation></message>
    <message id="EndTimeCaptionDefault"><translation>終了時刻</translation></message>
    <message id="StartDateCaptionDefault"><translation>開始日</translation></message>
    <message id="EndDateCaptionDefault"><translation>終了日</translation></message>
    <message id="DurationCaptionDefault"><translation>所要時間</translation></message>
</context>
</TS>
