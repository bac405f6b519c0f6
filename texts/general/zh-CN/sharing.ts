<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="Share_Message"><translation>您希望如何传递此文件？</translation></message>
    <message id="Share_Mail"><translation>通过邮件发送</translation></message>
    <message id="Share_OpenWith"><translation>打开方式…</translation></message>
    <message id="Share_SaveCopy"><translation>保存副本…</translation></message>
    <message id="Share_Failed"><translation>无法共享该文件。</translation></message>
    <message id="Share_NotOffered"><translation>此桌面不支持这种共享方式。</translation></message>
</context>
</TS>
