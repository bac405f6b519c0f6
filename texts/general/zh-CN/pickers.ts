<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="CalendarMonthOfYear"><translation>{1}年{0}</translation></message>
    <message id="CalendarCancel"><translation>取消</translation></message>
</context>
</TS>
