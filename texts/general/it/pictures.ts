<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>Per usare questa funzione, devi consentire a questa applicazione l&apos;accesso alla memoria nelle impostazioni dell&apos;applicazione</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>Autorizzazione di accesso alla memoria necessaria</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>Per usare questa funzione, devi consentire a questa applicazione l&apos;accesso alla fotocamera nelle impostazioni dell&apos;applicazione</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>Autorizzazione di accesso alla fotocamera necessaria</translation></message>
    <message id="Camera_NoCamera"><translation>Questo dispositivo non ha una fotocamera per scattare una foto.</translation></message>
    <message id="Camera_NotResponding"><translation>La fotocamera non risponde. Chiudi questa pagina e riprova.</translation></message>
    <message id="Camera_PhotoFailed"><translation>Non è stato possibile scattare la foto. Riprova.</translation></message>
    <message id="Camera_Shutter"><translation>Scatta foto</translation></message>
</context>
</TS>
