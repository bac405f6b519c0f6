<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="Accessible_Assistant"><translation>アシスタント</translation></message>
    <message id="Accessible_Maximize"><translation>最大化</translation></message>
    <message id="Accessible_Minimize"><translation>最小化</translation></message>
    <message id="Accessible_Menu"><translation>メニュー</translation></message>
    <message id="Accessible_Hours"><translation>時</translation></message>
    <message id="Accessible_Minutes"><translation>分</translation></message>
    <message id="Accessible_DayPeriod"><translation>午前または午後</translation></message>
    <message id="Accessible_ScanBarcode"><translation>バーコードをスキャン</translation></message>
    <message id="Accessible_WizardProgress"><translation>ウィザードの進行状況</translation></message>
    <message id="Accessible_ClearSearch"><translation>検索をクリア</translation></message>
    <message id="Accessible_OpenInBrowser"><translation>ブラウザーで開く</translation></message>
    <message id="Accessible_Increase"><translation>増やす</translation></message>
    <message id="Accessible_Decrease"><translation>減らす</translation></message>
    <message id="Accessible_OpenDatePicker"><translation>日付を選択</translation></message>
    <message id="Accessible_OpenTimePicker"><translation>時刻を選択</translation></message>
    <message id="Accessible_PageContent"><translation>ページの内容</translation></message>
    <message id="Accessible_Search"><translation>検索</translation></message>
    <message id="Accessible_AttachmentOnDevice"><translation>このデバイス上にあります</translation></message>
    <message id="Accessible_AttachmentWaitingForDownload"><translation>ダウンロード待ち</translation></message>
    <message id="Accessible_AttachmentWaitingForUpload"><translation>アップロード待ち</translation></message>
    <message id="Accessible_AttachmentDownloading"><translation>ダウンロード中</translation></message>
    <message id="Accessible_AttachmentUploading"><translation>アップロード中</translation></message>
    <message id="Accessible_AttachmentFailed"><translation>転送に失敗しました</translation></message>
    <message id="Accessible_AttachmentOnServer"><translation>サーバー上のみ</translation></message>
    <message id="Accessible_AttachmentUnknown"><translation>このデバイスでは不明です</translation></message>
    <message id="Accessible_ClearEntry"><translation>クリア</translation></message>
    <message id="Accessible_ToggleSign"><translation>符号を切り替え</translation></message>
    <message id="Accessible_Tabs"><translation>タブ</translation></message>
    <message id="Accessible_InProgress"><translation>処理中</translation></message>
    <message id="Accessible_WizardStep"><translation>ステップ {0}</translation></message>
    <message id="Accessible_SignInPage"><translation>サインインページ</translation></message>
    <message id="Accessible_MoreOf"><translation>{0} のその他</translation></message>
    <message id="Accessible_StateOf"><translation>{0}：{1}</translation></message>
</context>
</TS>
