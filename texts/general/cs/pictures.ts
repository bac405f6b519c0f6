<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>Chcete-li tuto funkci používat, musíte v nastavení aplikace povolit této aplikaci přístup k úložišti</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>Je nutné oprávnění k úložišti</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>Chcete-li tuto funkci používat, musíte v nastavení aplikace povolit této aplikaci přístup k fotoaparátu</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>Je nutné oprávnění k fotoaparátu</translation></message>
    <message id="Camera_NoCamera"><translation>Toto zařízení nemá fotoaparát, kterým by bylo možné pořídit fotografii.</translation></message>
    <message id="Camera_NotResponding"><translation>Fotoaparát nereaguje. Zavřete tuto stránku a zkuste to znovu.</translation></message>
    <message id="Camera_PhotoFailed"><translation>Fotografii se nepodařilo pořídit. Zkuste to prosím znovu.</translation></message>
    <message id="Camera_Shutter"><translation>Pořídit fotografii</translation></message>
</context>
</TS>
