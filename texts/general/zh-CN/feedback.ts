<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="Feedback_Title"><translation>反馈</translation></message>
    <message id="Feedback_ExtendedLog"><translation>扩展日志</translation></message>
    <message id="Feedback_Lbl"><translation>启用后，更多内部信息将写入日志。这有助于我们更好地分析问题。发送诊断报告时，此设置会自动关闭。</translation></message>
    <message id="Feedback_DiagnosticReportCaption"><translation>诊断报告</translation></message>
    <message id="ExtendedLogEnabledNotification_Title"><translation>扩展日志已启用</translation></message>
    <message id="ExtenedLogEnabledNotification_Text"><translation>日志已切换为详细模式</translation></message>
    <message id="ExtendedLogEnabledNotificationBtn_Title"><translation>发送报告</translation></message>
</context>
</TS>
