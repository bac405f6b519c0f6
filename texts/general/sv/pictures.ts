<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>För att använda den här funktionen måste du ge appen åtkomst till lagringen i appens inställningar</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>Åtkomst till lagring krävs</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>För att använda den här funktionen måste du ge appen åtkomst till kameran i appens inställningar</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>Åtkomst till kameran krävs</translation></message>
    <message id="Camera_NoCamera"><translation>Den här enheten har ingen kamera att ta ett foto med.</translation></message>
    <message id="Camera_NotResponding"><translation>Kameran svarar inte. Stäng den här sidan och försök igen.</translation></message>
    <message id="Camera_PhotoFailed"><translation>Fotot kunde inte tas. Försök igen.</translation></message>
    <message id="Camera_Shutter"><translation>Ta foto</translation></message>
</context>
</TS>
