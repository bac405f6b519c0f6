<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>Para usar esta función, debe permitir el acceso al almacenamiento a esta aplicación en los ajustes de la aplicación</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>Se necesita permiso de almacenamiento</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>Para usar esta función, debe permitir el acceso a la cámara a esta aplicación en los ajustes de la aplicación</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>Se necesita permiso de cámara</translation></message>
    <message id="Camera_NoCamera"><translation>Este dispositivo no tiene ninguna cámara para hacer una foto.</translation></message>
    <message id="Camera_NotResponding"><translation>La cámara no responde. Cierre esta página e inténtelo de nuevo.</translation></message>
    <message id="Camera_PhotoFailed"><translation>No se ha podido hacer la foto. Inténtelo de nuevo.</translation></message>
    <message id="Camera_Shutter"><translation>Hacer foto</translation></message>
</context>
</TS>
