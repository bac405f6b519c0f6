<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="AttachmentHandler_Upload_Failed"><translation>上传失败。稍后将重试。</translation></message>
    <message id="AttachmentHandler_Upload_Multiple_Fails"><translation>上传多次失败。稍后将重试。</translation></message>
    <message id="AttachmentManager_StartUploadQueueAsync_Upload_failed_BadRequest"><translation>上传失败并返回错误信息。这可能表示存储空间已满。稍后将重试。</translation></message>
</context>
</TS>
