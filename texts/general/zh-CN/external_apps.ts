<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="OpenAddress_NoApplication"><translation>此计算机上没有可以打开此内容的应用程序。</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>无法创建邮件&#10;错误信息:</translation></message>
    <message id="Mail_NoApplication"><translation>没有可用的邮件应用</translation></message>
</context>
</TS>
