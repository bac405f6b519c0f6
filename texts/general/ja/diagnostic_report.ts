<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="DiagnosticReport_Lbl"><translation>アプリで問題が発生し申し訳ありません。情報をお寄せいただきありがとうございます。&#13;&#10;情報は暗号化されたアップロードで安全に送信されます。</translation></message>
    <message id="DiagnosticReport_Placeholder"><translation>次の内容をご記入ください:&#13;&#10;• 行った操作&#13;&#10;• 期待した結果&#13;&#10;• 実際に起きたこと&#13;&#10;• TAMBREL チケット番号（ある場合）</translation></message>
    <message id="DiagnosticReport_EditorCaption"><translation>説明を入力してください...</translation></message>
    <message id="DiagnosticReport_InformationToSend_Title"><translation>添付情報</translation></message>
    <message id="DiagnosticReport_InformationToSend_Text"><translation>アプリとシステムの基本情報に加えて、次のログファイルがサポートチームに送信されます:</translation></message>
    <message id="DiagnosticReport_SendDbText"><translation>データベースはサポートチームから依頼があった場合のみ送信してください。ファイルはバックグラウンドで転送されるので、その間も作業を続けられます。</translation></message>
    <message id="DiagnosticReport_SendDbBtnText"><translation>データベースを添付</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Title"><translation>プライバシー情報</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Text"><translation>共有された情報は、問題解決のために当社が確認します。&#13;&#10;詳しくはプライバシーポリシーの「ログ情報の送信」の章をお読みください。</translation></message>
    <message id="DiagnosticReportPrivacyPolicyBtn_Title"><translation>プライバシーポリシーを読む</translation></message>
    <message id="DiagnosticReportSendBtn_Title"><translation>送信</translation></message>
    <message id="DiagnosticReport_Wrn_Title"><translation>説明がありません</translation></message>
    <message id="DiagnosticReport_Wrn_Msg"><translation>続行する前に、説明欄にエラーの説明を入力することをご検討ください。</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Send"><translation>このまま送信</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Cancel"><translation>戻る</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Diagnostic_Data_sent_successfully"><translation>診断データを送信しました</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed_because_of_DB"><translation>データベースファイルに問題がありました。データベースなしでレポートを送信してください。</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed__Please_try_again_later"><translation>送信に失敗しました。後でもう一度お試しください。</translation></message>
    <message id="SendingDiagnosticReport"><translation>診断レポートを準備中です。まもなく送信されます</translation></message>
</context>
</TS>
