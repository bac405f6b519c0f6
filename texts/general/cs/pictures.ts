<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>Chcete-li tuto funkci používat, musíte v nastavení aplikace povolit této aplikaci přístup k úložišti</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>Je nutné oprávnění k úložišti</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>Chcete-li tuto funkci používat, musíte v nastavení aplikace povolit této aplikaci přístup k fotoaparátu</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>Je nutné oprávnění k fotoaparátu</translation></message>
</context>
</TS>
