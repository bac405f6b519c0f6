<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="CalendarMonthOfYear"><translation>{1}年{0}</translation></message>
    <message id="CalendarCancel"><translation>キャンセル</translation></message>
</context>
</TS>
