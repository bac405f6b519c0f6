<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="WizardPageFinalButton"><translation>关闭</translation></message>
    <message id="NoContent"><translation>无内容</translation></message>
</context>
</TS>
