<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="ValidationFunctionBroken"><translation>配置有问题。请联系您的管理员。</translation></message>
</context>
</TS>
