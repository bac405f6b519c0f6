<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="LoggedInUserInfo_UploadQueue_Not_Empty"><translation>添付ファイルをまだサーバーに転送中です。ログオフするとこれらのファイルは失われます。</translation></message>
    <message id="AttachmentHandler_Unauthorized"><translation>認証されていません。</translation></message>
    <message id="AttachmentHandler_File_Missing"><translation>ファイルがデバイス上にありません。</translation></message>
    <message id="AttachmentHandler_Download_Failed"><translation>ダウンロードに失敗しました。後で再試行します。</translation></message>
    <message id="AttachmentHandler_Download_Multiple_Fails"><translation>ダウンロードが何度も失敗しました。後で再試行します。</translation></message>
    <message id="AttachmentHandler_Canceled"><translation>キャンセルされました。後で再試行します。</translation></message>
    <message id="AttachmentHandler_Broke_Off"><translation>転送が途中で切れました。後で再試行します。</translation></message>
    <message id="AttachmentHandler_Broke_Off_Repeatedly"><translation>転送が何度も途中で切れました。後で再試行します。</translation></message>
    <message id="AttachmentHandler_Name_Refused"><translation>この添付ファイルの名前は、このデバイスではファイル名として使えません。</translation></message>
    <message id="AttachmentHandler_Name_Taken"><translation>このデバイスでは、別の添付ファイルがすでにこのファイル名を使っています。</translation></message>
    <message id="AttachmentHandler_Larger_Than_Declared"><translation>ファイルが通知されたサイズより大きいため、保存されませんでした。</translation></message>
</context>
</TS>
