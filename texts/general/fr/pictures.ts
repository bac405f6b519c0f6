<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>Pour utiliser cette fonction, vous devez autoriser l&apos;accès au stockage pour cette application dans ses paramètres</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>Autorisation de stockage requise</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>Pour utiliser cette fonction, vous devez autoriser l&apos;accès à l&apos;appareil photo pour cette application dans ses paramètres</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>Autorisation d&apos;accès à l&apos;appareil photo requise</translation></message>
</context>
</TS>
