<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>Om deze functie te gebruiken, moet u deze applicatie in de instellingen toegang tot de opslag geven</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>Toegang tot opslag vereist</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>Om deze functie te gebruiken, moet u deze applicatie in de instellingen toegang tot de camera geven</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>Toegang tot camera vereist</translation></message>
</context>
</TS>
