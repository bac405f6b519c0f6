<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="ContactElementModel_Update_Call"><translation>呼叫</translation></message>
    <message id="ContactElementModel_Update_Message"><translation>消息</translation></message>
    <message id="ContactElementModel_Update_Route"><translation>路线</translation></message>
</context>
</TS>
