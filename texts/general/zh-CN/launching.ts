<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="Launch_CallFailed"><translation>无法发起通话。</translation></message>
    <message id="Launch_RouteFailed"><translation>无法在地图上显示路线。</translation></message>
    <message id="Launch_MessageFailed"><translation>无法创建消息。</translation></message>
    <message id="Launch_AddressFailed"><translation>无法打开该地址。</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>无法创建邮件&#10;错误信息:</translation></message>
    <message id="Mail_NoApplication"><translation>没有可用的邮件应用</translation></message>
</context>
</TS>
