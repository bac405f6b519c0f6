<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>要使用此功能，您必须在应用设置中允许此应用访问存储</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>需要存储权限</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>要使用此功能，您必须在应用设置中允许此应用访问相机</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>需要相机权限</translation></message>
    <message id="Camera_NoCamera"><translation>此设备没有可用于拍照的摄像头。</translation></message>
    <message id="Camera_NotResponding"><translation>摄像头无响应。请关闭此页面后重试。</translation></message>
    <message id="Camera_PhotoFailed"><translation>无法拍摄照片。请重试。</translation></message>
    <message id="Camera_Shutter"><translation>拍照</translation></message>
</context>
</TS>
