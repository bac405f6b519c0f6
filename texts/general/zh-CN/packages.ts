<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="CustomizingVersionTitle"><translation>内容版本：</translation></message>
    <message id="CustomizingInitializationError"><translation>自定义初始化错误</translation></message>
</context>
</TS>
