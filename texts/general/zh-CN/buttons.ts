<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="Done"><translation>完成</translation></message>
    <message id="SendReportButton"><translation>发送报告</translation></message>
</context>
</TS>
