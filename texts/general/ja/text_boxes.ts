<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="DurationEdit_DurationConvertedAndRounded"><translation>所要時間を h:mm 形式に変換し、刻み幅 ({0} 分) に合わせました</translation></message>
    <message id="DurationEdit_DurationConverted"><translation>所要時間を h:mm 形式に変換しました</translation></message>
    <message id="DurationEdit_DurationRounded"><translation>所要時間を刻み幅 ({0} 分) に合わせて調整しました</translation></message>
</context>
</TS>
