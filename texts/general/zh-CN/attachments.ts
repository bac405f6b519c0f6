<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="LoggedInUserInfo_UploadQueue_Not_Empty"><translation>附件仍在传输到服务器。注销将导致这些文件丢失。</translation></message>
    <message id="AttachmentHandler_Unauthorized"><translation>未授权。</translation></message>
    <message id="AttachmentHandler_File_Missing"><translation>本地缺少文件。</translation></message>
    <message id="AttachmentHandler_Download_Failed"><translation>下载失败。稍后将重试。</translation></message>
    <message id="AttachmentHandler_Download_Multiple_Fails"><translation>下载多次失败。稍后将重试。</translation></message>
    <message id="AttachmentHandler_Canceled"><translation>已取消。稍后将重试。</translation></message>
    <message id="AttachmentHandler_Broke_Off"><translation>传输中断。稍后将重试。</translation></message>
    <message id="AttachmentHandler_Broke_Off_Repeatedly"><translation>传输多次中断。稍后将重试。</translation></message>
    <message id="AttachmentHandler_Name_Refused"><translation>此附件的名称无法在本设备上用作文件名。</translation></message>
    <message id="AttachmentHandler_Name_Taken"><translation>本设备上已有另一个附件使用此文件名。</translation></message>
    <message id="AttachmentHandler_Larger_Than_Declared"><translation>文件大于声明的大小，未保存。</translation></message>
</context>
</TS>
