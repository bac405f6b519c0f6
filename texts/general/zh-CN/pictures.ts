<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>要使用此功能，您必须在应用设置中允许此应用访问存储</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>需要存储权限</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>要使用此功能，您必须在应用设置中允许此应用访问相机</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>需要相机权限</translation></message>
</context>
</TS>
