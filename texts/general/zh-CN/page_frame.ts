<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="DataLossWarningTitle"><translation>可能丢失数据</translation></message>
    <message id="DataLossWarningDescription"><translation>如果不保存就离开当前页面，所有添加或修改的数据都将被丢弃</translation></message>
    <message id="UnsavedEditsWarningTitle"><translation>未保存的编辑</translation></message>
    <message id="WizardPageLeaveOptionLeave"><translation>放弃并关闭</translation></message>
    <message id="WizardPageLeaveOptionCancel"><translation>留在此页</translation></message>
    <message id="InputBlocker"><translation>所需时间比预期长...&#13;&#10;敬请谅解。</translation></message>
    <message id="ActionThrownAnException"><translation>{0} 引发了异常。</translation></message>
    <message id="ActionThrewAnException"><translation>{0} 引发了异常</translation></message>
    <message id="ActionStillBusy"><translation>上一个操作仍在处理中；页面重新接受输入</translation></message>
    <message id="PageTabListFailed"><translation>无法显示此页面的一个标签页。</translation></message>
    <message id="ErrorPageTitlePage"><translation>页面</translation></message>
    <message id="ErrorPageNoViewModel"><translation>未找到 '{0}' 的 ViewModel。</translation></message>
</context>
</TS>
