<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="Dashboard_Title"><translation>システム</translation></message>
    <message id="DashboardModel_Greeting"><translation>今日は{0:M月d日 dddd}です{1}</translation></message>
    <message id="DashboardModel_Greeting_Morning"><translation>おはようございます</translation></message>
    <message id="DashboardModel_Greeting_Afternoon"><translation>こんにちは</translation></message>
    <message id="DashboardModel_Greeting_Evening"><translation>こんばんは</translation></message>
    <message id="Dashboard_Pending"><translation>保留中の変更</translation></message>
    <message id="DashboardModel_Sync"><translation>次回の同期 {0}</translation></message>
    <message id="Dashboard_Syncing"><translation>同期中...</translation></message>
    <message id="Dashboard_Sync"><translation>今すぐ同期</translation></message>
    <message id="Dashboard_LastSuccess_Sync"><translation>前回の成功&#13;&#10;{0}</translation></message>
    <message id="Dashboard_Today"><translation>今日</translation></message>
    <message id="DashboardModel_ReportedToSupport"><translation>サポートに&#13;&#10;報告済み</translation></message>
    <message id="DashboardModel_Sync_Issues"><translation>同期エラー</translation></message>
    <message id="DashboardModel_Downloads"><translation>ダウンロード</translation></message>
    <message id="DashboardModel_Uploads"><translation>アップロード</translation></message>
    <message id="Dashboard_Pending_Attachments"><translation>保留中</translation></message>
    <message id="DashboardModel_Transfer_Message"><translation>残り {0}&#13;&#10;転送待ち</translation></message>
    <message id="Dashboard_UnstorableHubValue"><translation>ハブから届いた値をこのデバイスに保存できないため、同期が停止しています: {0} 事務所に修正を依頼してください。</translation></message>
    <message id="Dashboard_StorageFull"><translation>デバイスのストレージがいっぱいです。同期を続けるには空き容量を確保してください。</translation></message>
    <message id="Dashboard_StorageShort"><translation>デバイスの空き容量が不足しています。オフライン用に保存したファイルが削除されています。ファイルをデバイスに残すには空き容量を確保してください。</translation></message>
</context>
</TS>
