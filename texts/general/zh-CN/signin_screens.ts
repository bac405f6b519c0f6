<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="LoginTitle"><translation>欢迎！</translation></message>
    <message id="LoginButtonPrefix"><translation>使用以下方式登录</translation></message>
    <message id="EnvironmentSelectionGreetingTitle"><translation>欢迎，{0}！</translation></message>
    <message id="EnvironmentSelectionSubtitle"><translation>选择环境</translation></message>
    <message id="WaitingForLogin"><translation>正在等待在另一个窗口中登录。</translation></message>
    <message id="Back"><translation>返回</translation></message>
</context>
</TS>
