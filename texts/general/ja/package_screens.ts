<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="DownloadFailed_Title"><translation>初期化に失敗しました</translation></message>
    <message id="DownloadFailed_Title_WithBackup"><translation>更新に失敗しました</translation></message>
    <message id="DownloadFailed_Title_HubBusy"><translation>サーバーは現在リクエストを処理できません</translation></message>
    <message id="DownloadFailed_Error_DefaultError"><translation>初期化に失敗しました。&#13;&#10;&#13;&#10;もう一度お試しください。初期化が完了するまで、アプリケーションは使用できません。&#13;&#10;&#13;&#10;問題が解決しない場合は、サポートチームにお問い合わせのうえ、診断レポートをお送りください。</translation></message>
    <message id="DownloadFailed_Error_DefaultError_WithBackup"><translation>更新を再試行するか、現在の構成のまま作業を続けることができます。作業を続けた場合、更新は次回のアプリ起動時に再試行されます。それまでは新しいデータを受信できませんが、受信済みのデータへの変更はサーバーに送信されます。&#13;&#10;&#13;&#10;問題が解決しない場合は、サポートにお問い合わせのうえ、診断レポートをお送りください。</translation></message>
    <message id="DownloadFailed_Error_Auth"><translation>初期化に失敗しました。&#13;&#10;&#13;&#10;もう一度お試しください。初期化が完了するまで、アプリケーションは使用できません。&#13;&#10;&#13;&#10;問題が解決しない場合は、サポートチームにお問い合わせのうえ、診断レポートをお送りください。</translation></message>
    <message id="DownloadFailed_Error_Auth_WithBackup"><translation>更新を再試行するか、現在の構成のまま作業を続けることができます。作業を続けた場合、更新は次回のアプリ起動時に再試行されます。それまでは新しいデータを受信できませんが、受信済みのデータへの変更はサーバーに送信されます。&#13;&#10;&#13;&#10;問題が解決しない場合は、サポートにお問い合わせのうえ、診断レポートをお送りください。</translation></message>
    <message id="DownloadFailed_Error_HubBusyError"><translation>しばらくしてから初期化を再試行してください。初期化が完了するまで、アプリケーションは使用できません。&#13;&#10;問題が解決しない場合は、サポートにお問い合わせのうえ、診断レポートをお送りください。</translation></message>
    <message id="DownloadFailed_Error_HubBusyErrorWithBackup"><translation>しばらくしてから更新を再試行するか、現在の構成のまま作業を続けることができます。作業を続けた場合、更新は次回のアプリ起動時に再試行されます。それまでは新しいデータを受信できませんが、受信済みのデータへの変更はサーバーに送信されます。&#13;&#10;&#13;&#10;問題が解決しない場合は、サポートにお問い合わせのうえ、診断レポートをお送りください。</translation></message>
    <message id="ContinueWorking"><translation>作業を続ける</translation></message>
    <message id="CloseApp"><translation>閉じる</translation></message>
    <message id="App_Update_Required"><translation>アプリのアップデートが必要です</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded"><translation>コンテンツの更新があります。新しいコンテンツを使用するには、アプリを最新バージョンにアップデートしてください。&#13;&#10;&#13;&#10;アップデートするには、アプリを閉じて App Store から新しいバージョンをダウンロードしてください。</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded_WithBackup"><translation>コンテンツの更新があります。新しいコンテンツを使用するには、アプリを最新バージョンにアップデートしてください。&#13;&#10;&#13;&#10;今すぐアップデートできない場合は、インストール済みのバージョンで作業を続けることができます。その場合、新しいコンテンツは利用できません。&#13;&#10;&#13;&#10;アップデートするには、アプリを閉じて App Store から新しいバージョンをダウンロードしてください。</translation></message>
    <message id="DownloadFailed_Error_NotLoggedIn"><translation>ログイン情報の処理後に問題が発生しました。通常は、もう一度ログインすると解決します。問題が解決しない場合は、サポートにお問い合わせのうえ、レポートの送信をご検討ください。</translation></message>
    <message id="Download_Messages"><translation>データをダウンロードしています\n&#10;データをダウンロードしています\n&#10;データをダウンロードしています\n&#10;データをダウンロードしています</translation></message>
    <message id="LoadingEnvironment"><translation>環境を読み込んでいます</translation></message>
    <message id="DownloadViewModel_message_from_assistant"><translation>{0} さん、こんにちは。アシスタントです。&#10;ただいま、アプリを御社のニーズに合わせて調整しています。しばらくお待ちください。</translation></message>
    <message id="PreDownloadPromptHeader"><translation>ダウンロードが必要です</translation></message>
    <message id="PreDownloadPromptText"><translation>アプリを御社のニーズに合わせるには、構成パッケージ {0} をダウンロードする必要があります。</translation></message>
    <message id="Continue"><translation>続行</translation></message>
    <message id="HotReloadStatusModel_Disclaimer__experimental_feature_MESSAGE"><translation>(これは試験的な機能です。おかしな動作があっても、原因はお客様ではなく当社側にあるかもしれません。その場合は再起動してください。)</translation></message>
    <message id="DatamodelMismatchError"><translation>アプリの再起動が必要です。更新があります。</translation></message>
    <message id="SyncDelayedIssue"><translation>2 時間同期できていません。再起動をご検討ください。</translation></message>
    <message id="PackageUpdateNotStarted"><translation>更新を開始できませんでした: {0}。以前の構成で作業しています。再起動すると再試行します。</translation></message>
    <message id="DownloadFailed_Cause"><translation>原因: {0}</translation></message>
    <message id="HotReloadStatus"><translation>ホットリロード {0}</translation></message>
</context>
</TS>
