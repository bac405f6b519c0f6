<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>To use this function, you have to allow access to the storage for this application within the application settings</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>Storage permission required</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>To use this function, you have to allow access to the camera for this application in the application settings</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>Camera permission required</translation></message>
    <message id="Camera_NoCamera"><translation>There is no camera on this device to take a photo with.</translation></message>
    <message id="Camera_NotResponding"><translation>The camera does not respond. Close this page and try again.</translation></message>
    <message id="Camera_PhotoFailed"><translation>The photo could not be taken. Please try again.</translation></message>
    <message id="Camera_Shutter"><translation>Take photo</translation></message>
</context>
</TS>
