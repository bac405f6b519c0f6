<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="AttachmentViewer_Pending"><translation>ダウンロード待機中。</translation></message>
    <message id="WaitingForPreviousDownload"><translation>前のダウンロードの完了を待っています</translation></message>
    <message id="AttachmentViewer_Progress"><translation>{0} / {1}</translation></message>
    <message id="AttachmentViewer_Error_xFailed"><translation>{0}に失敗しました</translation></message>
    <message id="AttachmentViewer_Error_Temp"><translation>まもなく{0}を再試行します {1}% {2} / {3}</translation></message>
    <message id="AttachmentViewer_Error_Temp_short"><translation>まもなく{0}を再試行します。</translation></message>
    <message id="Upload"><translation>アップロード</translation></message>
    <message id="Download"><translation>ダウンロード</translation></message>
    <message id="AttachmentViewer_Unsupported"><translation>サポートされていないファイル形式</translation></message>
    <message id="AttachmentViewer_Unsupported_Extended"><translation>このファイル形式は内部ビューアーで表示できません。</translation></message>
    <message id="RemoteModel_Text_Downloading_attachments_not_supported"><translation>ビューアー内での添付ファイルのダウンロードはまだサポートされていません。</translation></message>
</context>
</TS>
