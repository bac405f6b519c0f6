<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="DiagnosticReport_Lbl"><translation>很抱歉您在使用我们的应用时遇到问题，感谢您提供反馈。&#13;&#10;我们通过加密上传安全地传输信息。</translation></message>
    <message id="DiagnosticReport_Placeholder"><translation>请描述：&#13;&#10;• 您做了什么&#13;&#10;• 您期望发生什么&#13;&#10;• 实际发生了什么&#13;&#10;• TAMBREL 工单号（如有）</translation></message>
    <message id="DiagnosticReport_EditorCaption"><translation>请添加您的描述...</translation></message>
    <message id="DiagnosticReport_InformationToSend_Title"><translation>附加信息</translation></message>
    <message id="DiagnosticReport_InformationToSend_Text"><translation>除基本的应用和系统信息外，以下日志文件将发送给我们的支持团队：</translation></message>
    <message id="DiagnosticReport_SendDbText"><translation>仅在支持团队要求时发送数据库。文件在后台传输期间，您可以继续工作。</translation></message>
    <message id="DiagnosticReport_SendDbBtnText"><translation>附加数据库</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Title"><translation>隐私信息</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Text"><translation>我们会审阅所分享的信息，以便解决问题。&#13;&#10;更多信息请阅读隐私政策中的“日志信息的传输”一章。</translation></message>
    <message id="DiagnosticReportPrivacyPolicyBtn_Title"><translation>阅读隐私政策</translation></message>
    <message id="DiagnosticReportSendBtn_Title"><translation>发送</translation></message>
    <message id="DiagnosticReport_Wrn_Title"><translation>缺少描述</translation></message>
    <message id="DiagnosticReport_Wrn_Msg"><translation>继续之前，请考虑在描述栏中填写错误描述。</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Send"><translation>仍然发送</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Cancel"><translation>返回</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Diagnostic_Data_sent_successfully"><translation>诊断数据已成功发送</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed_because_of_DB"><translation>数据库文件有问题。请尝试不附加数据库发送报告。</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed__Please_try_again_later"><translation>发送失败。请稍后重试。</translation></message>
    <message id="SendingDiagnosticReport"><translation>正在准备诊断报告，即将提交</translation></message>
</context>
</TS>
