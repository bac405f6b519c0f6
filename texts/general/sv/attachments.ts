<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="LoggedInUserInfo_UploadQueue_Not_Empty"><translation>Bilagor överförs fortfarande till servern. Om du loggar ut förloras dessa filer.</translation></message>
    <message id="AttachmentHandler_Unauthorized"><translation>Obehörig.</translation></message>
    <message id="AttachmentHandler_File_Missing"><translation>Filen saknas på enheten.</translation></message>
    <message id="AttachmentHandler_Download_Failed"><translation>Nedladdningen misslyckades. Försöker igen senare.</translation></message>
    <message id="AttachmentHandler_Download_Multiple_Fails"><translation>Nedladdningen misslyckades flera gånger. Försöker igen senare.</translation></message>
    <message id="AttachmentHandler_Canceled"><translation>Avbruten. Försöker igen senare.</translation></message>
    <message id="AttachmentHandler_Broke_Off"><translation>Överföringen avbröts. Försöker igen senare.</translation></message>
    <message id="AttachmentHandler_Broke_Off_Repeatedly"><translation>Överföringen avbröts flera gånger. Försöker igen senare.</translation></message>
    <message id="AttachmentHandler_Name_Refused"><translation>Bilagans namn kan inte vara ett filnamn på den här enheten.</translation></message>
    <message id="AttachmentHandler_Name_Taken"><translation>En annan bilaga har redan det här filnamnet på den här enheten.</translation></message>
    <message id="AttachmentHandler_Larger_Than_Declared"><translation>Filen är större än angivet och sparades inte.</translation></message>
</context>
</TS>
