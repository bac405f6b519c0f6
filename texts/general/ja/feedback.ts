<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="Feedback_Title"><translation>フィードバック</translation></message>
    <message id="Feedback_ExtendedLog"><translation>詳細ログ</translation></message>
    <message id="Feedback_Lbl"><translation>有効にすると、より多くの内部情報がログに書き込まれます。問題の分析に役立ちます。この設定は診断レポートの送信時に自動的にオフになります。</translation></message>
    <message id="Feedback_DiagnosticReportCaption"><translation>診断レポート</translation></message>
    <message id="ExtendedLogEnabledNotification_Title"><translation>詳細ログが有効です</translation></message>
    <message id="ExtenedLogEnabledNotification_Text"><translation>ログは詳細モードに変更されました</translation></message>
    <message id="ExtendedLogEnabledNotificationBtn_Title"><translation>レポートを送信</translation></message>
</context>
</TS>
