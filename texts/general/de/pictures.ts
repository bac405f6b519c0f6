<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="FilePicker_Alert_StoragePermissionInstructions"><translation>Um diese Funktion zu nutzen, müssen Sie dieser Anwendung in den Einstellungen den Zugriff auf den Speicher erlauben</translation></message>
    <message id="FilePicker_Alert_StoragePermissionRequired"><translation>Speicherberechtigung erforderlich</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionInstructions"><translation>Um diese Funktion zu nutzen, müssen Sie dieser Anwendung in den Einstellungen den Zugriff auf die Kamera erlauben</translation></message>
    <message id="TakePhotoProvider_Alert_CameraPermissionRequired"><translation>Kameraberechtigung erforderlich</translation></message>
    <message id="Camera_NoCamera"><translation>Dieses Gerät hat keine Kamera, mit der ein Foto aufgenommen werden kann.</translation></message>
    <message id="Camera_NotResponding"><translation>Die Kamera reagiert nicht. Schließen Sie diese Seite und versuchen Sie es erneut.</translation></message>
    <message id="Camera_PhotoFailed"><translation>Das Foto konnte nicht aufgenommen werden. Bitte versuchen Sie es erneut.</translation></message>
    <message id="Camera_Shutter"><translation>Foto aufnehmen</translation></message>
</context>
</TS>
