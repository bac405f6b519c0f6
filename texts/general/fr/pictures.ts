<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>Pour utiliser cette fonction, vous devez autoriser l&apos;accès au stockage pour cette application dans ses paramètres</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>Autorisation de stockage requise</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>Pour utiliser cette fonction, vous devez autoriser l&apos;accès à l&apos;appareil photo pour cette application dans ses paramètres</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>Autorisation d&apos;accès à l&apos;appareil photo requise</translation></message>
    <message id="Camera_NoCamera"><translation>Cet appareil n'a pas de caméra pour prendre une photo.</translation></message>
    <message id="Camera_NotResponding"><translation>La caméra ne répond pas. Fermez cette page et réessayez.</translation></message>
    <message id="Camera_PhotoFailed"><translation>La photo n'a pas pu être prise. Veuillez réessayer.</translation></message>
    <message id="Camera_Shutter"><translation>Prendre une photo</translation></message>
</context>
</TS>
