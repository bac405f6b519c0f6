<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>Om deze functie te gebruiken, moet u deze applicatie in de instellingen toegang tot de opslag geven</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>Toegang tot opslag vereist</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>Om deze functie te gebruiken, moet u deze applicatie in de instellingen toegang tot de camera geven</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>Toegang tot camera vereist</translation></message>
    <message id="Camera_NoCamera"><translation>Dit apparaat heeft geen camera om een foto mee te maken.</translation></message>
    <message id="Camera_NotResponding"><translation>De camera reageert niet. Sluit deze pagina en probeer het opnieuw.</translation></message>
    <message id="Camera_PhotoFailed"><translation>De foto kon niet worden gemaakt. Probeer het opnieuw.</translation></message>
    <message id="Camera_Shutter"><translation>Foto maken</translation></message>
</context>
</TS>
