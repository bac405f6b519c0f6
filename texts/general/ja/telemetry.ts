<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="TelemetryCrashQuestionTitle"><translation>問題レポート</translation></message>
    <message id="TelemetryCrashQuestionText"><translation>アプリが予期せず終了しました。問題を修正するために匿名のレポートを送信しますか？</translation></message>
    <message id="TelemetryCrashAlwaysSend"><translation>常に送信</translation></message>
    <message id="TelemetryCrashSend"><translation>送信</translation></message>
    <message id="TelemetryCrashDontSend"><translation>送信しない</translation></message>
    <message id="TelemetryAnalyticsQuestionTitle"><translation>ご協力のお願い</translation></message>
    <message id="TelemetryAnalyticsQuestionText"><translation>アプリを継続的に改善するため、ご利用状況に関する情報を収集させていただきたいと考えています。&#10;&#10;同意いただける場合、一般的な情報を収集し、定期的に送信します。詳細はプライバシーポリシーをご覧ください。&#10;&#10;個人データは収集しません。</translation></message>
    <message id="TelemetryAnalyticsEnable"><translation>協力する</translation></message>
    <message id="TelemetryAnalyticsDisable"><translation>協力しない</translation></message>
    <message id="Settings"><translation>設定</translation></message>
    <message id="SettingsUsageTrackingLabel"><translation>利用統計を送信</translation></message>
    <message id="SettingsCrashReportLabel"><translation>クラッシュレポートを送信</translation></message>
    <message id="CrashReportSent"><translation>クラッシュレポートは自動的に送信されます</translation></message>
    <message id="CrashReportNotSent"><translation>クラッシュレポートは自動的に送信されません</translation></message>
    <message id="UsageStatisticsSent"><translation>利用統計は送信されます</translation></message>
    <message id="UsageStatisticsNotSent"><translation>利用統計は送信されません</translation></message>
</context>
</TS>
