<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="AttachmentNotAvailable_Message"><translation>请使用菜单中的“在线打开”</translation></message>
    <message id="AttachmentNotAvailable_Title"><translation>此设备上没有该附件</translation></message>
</context>
</TS>
