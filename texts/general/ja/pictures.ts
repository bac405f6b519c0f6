<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>この機能を使用するには、アプリケーションの設定で、このアプリケーションにストレージへのアクセスを許可する必要があります</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>ストレージへのアクセス許可が必要です</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>この機能を使用するには、アプリケーションの設定で、このアプリケーションにカメラへのアクセスを許可する必要があります</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>カメラへのアクセス許可が必要です</translation></message>
    <message id="Camera_NoCamera"><translation>このデバイスには写真を撮影できるカメラがありません。</translation></message>
    <message id="Camera_NotResponding"><translation>カメラが応答しません。このページを閉じて、もう一度お試しください。</translation></message>
    <message id="Camera_PhotoFailed"><translation>写真を撮影できませんでした。もう一度お試しください。</translation></message>
    <message id="Camera_Shutter"><translation>写真を撮影</translation></message>
</context>
</TS>
