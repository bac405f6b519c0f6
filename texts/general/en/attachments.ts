<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="LoggedInUserInfo_UploadQueue_Not_Empty"><translation>Attachments are still being transferred to the server. Logging off leads to the loss of these files.</translation></message>
    <message id="AttachmentHandler_Unauthorized"><translation>Unauthorized.</translation></message>
    <message id="AttachmentHandler_File_Missing"><translation>File is missing locally.</translation></message>
    <message id="AttachmentHandler_Download_Failed"><translation>Download failed. Will try again later.</translation></message>
    <message id="AttachmentHandler_Download_Multiple_Fails"><translation>Download failed multiple times. Will try again later.</translation></message>
    <message id="AttachmentHandler_Canceled"><translation>Canceled. Will try again later.</translation></message>
    <message id="AttachmentHandler_Broke_Off"><translation>The transfer broke off. Will try again later.</translation></message>
    <message id="AttachmentHandler_Broke_Off_Repeatedly"><translation>The transfer broke off several times. Will try again later.</translation></message>
    <message id="AttachmentHandler_Name_Refused"><translation>The attachment's name cannot name a file on this device.</translation></message>
    <message id="AttachmentHandler_Name_Taken"><translation>Another attachment already has this file name on this device.</translation></message>
    <message id="AttachmentHandler_Larger_Than_Declared"><translation>The file is larger than announced and was not stored.</translation></message>
</context>
</TS>
