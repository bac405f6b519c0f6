<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>Per usare questa funzione, devi consentire a questa applicazione l&apos;accesso alla memoria nelle impostazioni dell&apos;applicazione</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>Autorizzazione di accesso alla memoria necessaria</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>Per usare questa funzione, devi consentire a questa applicazione l&apos;accesso alla fotocamera nelle impostazioni dell&apos;applicazione</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>Autorizzazione di accesso alla fotocamera necessaria</translation></message>
</context>
</TS>
