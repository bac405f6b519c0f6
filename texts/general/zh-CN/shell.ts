<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="More"><translation>更多</translation></message>
    <message id="NoActionsAvailable"><translation>没有可用的操作</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_activated"><translation>已开启分屏视图</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_deactivated"><translation>已关闭分屏视图</translation></message>
    <message id="IAmOrbek"><translation>您好，我是 Orbek，&#13;&#10;您的私人助手</translation></message>
    <message id="OrbekSupportsYou"><translation>我会协助您完成日常工作。</translation></message>
    <message id="OrbekWorksForYou"><translation>我在后台为您工作，根据情境为您提供信息和操作。</translation></message>
    <message id="OrbekNotFullyActivated"><translation>我还没有完全激活。敬请期待，关注我的进展。</translation></message>
    <message id="CommandLineArgumentsTitle"><translation>命令行参数：</translation></message>
    <message id="ApplicationLink_CannotOpen"><translation>无法打开此链接。</translation></message>
</context>
</TS>
