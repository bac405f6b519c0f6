<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="CustomizingClipboardService_message_generic_content_copied_to_clipboard"><translation>内容已复制到剪贴板</translation></message>
    <message id="CustomizingClipboardService_message_specific_content_copied_to_clipboard"><translation>{0} 已复制到剪贴板</translation></message>
    <message id="WebServiceCancelButton"><translation>取消</translation></message>
    <message id="WebServiceLoadingContent"><translation>正在加载内容</translation></message>
</context>
</TS>
