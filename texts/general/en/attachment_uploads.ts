<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="AttachmentHandler_Upload_Failed"><translation>Upload failed. Will try again later.</translation></message>
    <message id="AttachmentHandler_Upload_Multiple_Fails"><translation>Upload failed multiple times. Will try again later.</translation></message>
    <message id="AttachmentManager_StartUploadQueueAsync_Upload_failed_BadRequest"><translation>Upload failed with error message. This can be a sign that the storage is out of space. Will try again later.</translation></message>
</context>
</TS>
