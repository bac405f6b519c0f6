<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="AttachmentHandler_Upload_Failed"><translation>アップロードに失敗しました。後で再試行します。</translation></message>
    <message id="AttachmentHandler_Upload_Multiple_Fails"><translation>アップロードが繰り返し失敗しました。後で再試行します。</translation></message>
    <message id="AttachmentManager_StartUploadQueueAsync_Upload_failed_BadRequest"><translation>アップロードがエラーメッセージ付きで失敗しました。ストレージの空き容量が不足している可能性があります。後で再試行します。</translation></message>
</context>
</TS>
