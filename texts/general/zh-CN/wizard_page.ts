<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="WizardPageNextButton"><translation>下一步</translation></message>
    <message id="WizardPageFinishButton"><translation>完成</translation></message>
    <message id="WizardPageLeaveTitle"><translation>您所做的某些更改无效</translation></message>
</context>
</TS>
