<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="ApiDurationFormat"><translation>{1}:{2}</translation></message>
    <message id="ApiDurationFormatWithDays"><translation>{0}天 {1}:{2}</translation></message>
    <message id="Cancel"><translation>取消</translation></message>
    <message id="ErrorDescription"><translation>很抱歉，操作无效。</translation></message>
    <message id="ErrorTitle"><translation>出错啦</translation></message>
    <message id="Ok"><translation>确定</translation></message>
</context>
</TS>
