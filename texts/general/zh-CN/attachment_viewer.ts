<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="AttachmentViewer_Pending"><translation>下载等待中。</translation></message>
    <message id="WaitingForPreviousDownload"><translation>正在等待上一个下载完成</translation></message>
    <message id="AttachmentViewer_Progress"><translation>{0} / {1}</translation></message>
    <message id="AttachmentViewer_Error_xFailed"><translation>{0}失败</translation></message>
    <message id="AttachmentViewer_Error_Temp"><translation>稍后重试{0} {1}% {2} / {3}</translation></message>
    <message id="AttachmentViewer_Error_Temp_short"><translation>稍后重试{0}。</translation></message>
    <message id="Upload"><translation>上传</translation></message>
    <message id="Download"><translation>下载</translation></message>
    <message id="AttachmentViewer_Unsupported"><translation>不支持的文件类型</translation></message>
    <message id="AttachmentViewer_Unsupported_Extended"><translation>内部查看器无法查看此文件类型。</translation></message>
    <message id="RemoteModel_Text_Downloading_attachments_not_supported"><translation>尚不支持在查看器中下载附件。</translation></message>
</context>
</TS>
