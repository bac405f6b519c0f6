<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="DiagnosticReport_Lbl"><translation>We are sorry that you have an issue with our app and thank you for providing input to us.&#13;&#10;We transfer the information securely via encrypted upload.</translation></message>
    <message id="DiagnosticReport_Placeholder"><translation>Please describe:&#13;&#10;• what you did&#13;&#10;• what you expected to happen&#13;&#10;• what really happened&#13;&#10;• the TAMBREL ticket no. (if available)</translation></message>
    <message id="DiagnosticReport_EditorCaption"><translation>Please add your description...</translation></message>
    <message id="DiagnosticReport_InformationToSend_Title"><translation>Attached Information</translation></message>
    <message id="DiagnosticReport_InformationToSend_Text"><translation>In addition to basic app and system information, the following log files will be sent to our support team:</translation></message>
    <message id="DiagnosticReport_SendDbText"><translation>Please send the database only if requested by the support team. You can continue working while the file is being transferred in the background.</translation></message>
    <message id="DiagnosticReport_SendDbBtnText"><translation>Attach Database</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Title"><translation>Privacy Information</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Text"><translation>The information shared is reviewed by us for the purpose of fixing the issue.&#13;&#10;Please read the privacy policy chapter 'Transmission of Log Information' for more information.</translation></message>
    <message id="DiagnosticReportPrivacyPolicyBtn_Title"><translation>Read Privacy Policy</translation></message>
    <message id="DiagnosticReportSendBtn_Title"><translation>Send</translation></message>
    <message id="DiagnosticReport_Wrn_Title"><translation>Description missing</translation></message>
    <message id="DiagnosticReport_Wrn_Msg"><translation>Before proceeding, please consider providing an error description in the description field.</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Send"><translation>Send anyway</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Cancel"><translation>Back</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Diagnostic_Data_sent_successfully"><translation>Diagnostic data was sent successfully</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed_because_of_DB"><translation>There were issues with the database file. Please try sending the report without the database.</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed__Please_try_again_later"><translation>Sending failed. Please try again later.</translation></message>
    <message id="SendingDiagnosticReport"><translation>The diagnostic report is being prepared and will be submitted shortly</translation></message>
</context>
</TS>
