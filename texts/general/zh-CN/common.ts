<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="ApiDurationFormat"><translation>{1}:{2}</translation></message>
    <message id="ApiDurationFormatWithDays"><translation>{0}天 {1}:{2}</translation></message>
    <message id="Cancel"><translation>取消</translation></message>
    <message id="ErrorDescription"><translation>抱歉，操作未能完成</translation></message>
    <message id="ErrorTitle"><translation>发生错误</translation></message>
</context>
</TS>
