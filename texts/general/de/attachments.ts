<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="LoggedInUserInfo_UploadQueue_Not_Empty"><translation>Anhänge werden noch an den Server übertragen. Beim Abmelden gehen diese Dateien verloren.</translation></message>
    <message id="AttachmentHandler_Unauthorized"><translation>Nicht autorisiert.</translation></message>
    <message id="AttachmentHandler_File_Missing"><translation>Die Datei fehlt auf dem Gerät.</translation></message>
    <message id="AttachmentHandler_Download_Failed"><translation>Download fehlgeschlagen. Wird später erneut versucht.</translation></message>
    <message id="AttachmentHandler_Download_Multiple_Fails"><translation>Download mehrfach fehlgeschlagen. Wird später erneut versucht.</translation></message>
    <message id="AttachmentHandler_Canceled"><translation>Abgebrochen. Wird später erneut versucht.</translation></message>
    <message id="AttachmentHandler_Broke_Off"><translation>Die Übertragung ist abgebrochen. Es wird später erneut versucht.</translation></message>
    <message id="AttachmentHandler_Broke_Off_Repeatedly"><translation>Die Übertragung ist mehrmals abgebrochen. Es wird später erneut versucht.</translation></message>
    <message id="AttachmentHandler_Name_Refused"><translation>Der Name des Anhangs kann auf diesem Gerät keine Datei benennen.</translation></message>
    <message id="AttachmentHandler_Name_Taken"><translation>Ein anderer Anhang hat auf diesem Gerät bereits diesen Dateinamen.</translation></message>
    <message id="AttachmentHandler_Larger_Than_Declared"><translation>Die Datei ist größer als angekündigt und wurde nicht gespeichert.</translation></message>
</context>
</TS>
