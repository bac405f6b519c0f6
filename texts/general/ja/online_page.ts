<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="OnlinePage_InvalidUri"><translation>Webブラウザーを開けませんでした。無効なURL: {0}</translation></message>
    <message id="OnlinePage_Unexpected_Browser_Error"><translation>ブラウザーで予期しないエラーが発生しました。</translation></message>
    <message id="OnlinePage_OpenIn_no_default_browser_set"><translation>予期しないエラーが発生しました。デバイスにブラウザーがインストールされていない可能性があります。</translation></message>
    <message id="OnlinePageViewModel_DownloadRequested_download"><translation>ダウンロード</translation></message>
    <message id="OnlinePage_ScanFailed"><translation>このページのスキャナーを開けませんでした。</translation></message>
    <message id="OnlinePage_SignatureFailed"><translation>このページの署名パッドを開けませんでした。</translation></message>
    <message id="OnlinePageError_Back"><translation>戻る</translation></message>
    <message id="Accessible_GoBackward"><translation>前のページ</translation></message>
    <message id="Accessible_GoForward"><translation>次のページ</translation></message>
    <message id="Accessible_Reload"><translation>再読み込み</translation></message>
</context>
</TS>
