<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>この機能を使用するには、アプリケーションの設定で、このアプリケーションにストレージへのアクセスを許可する必要があります</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>ストレージへのアクセス許可が必要です</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>この機能を使用するには、アプリケーションの設定で、このアプリケーションにカメラへのアクセスを許可する必要があります</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>カメラへのアクセス許可が必要です</translation></message>
</context>
</TS>
