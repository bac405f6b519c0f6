<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="LoggedInUserInfo_UploadQueue_Not_Empty"><translation>Přílohy se stále přenášejí na server. Odhlášení povede ke ztrátě těchto souborů.</translation></message>
    <message id="AttachmentHandler_Unauthorized"><translation>Neautorizováno.</translation></message>
    <message id="AttachmentHandler_File_Missing"><translation>Soubor v zařízení chybí.</translation></message>
    <message id="AttachmentHandler_Download_Failed"><translation>Stahování se nezdařilo. Zkusí se to znovu později.</translation></message>
    <message id="AttachmentHandler_Download_Multiple_Fails"><translation>Stahování se několikrát nezdařilo. Zkusí se to znovu později.</translation></message>
    <message id="AttachmentHandler_Canceled"><translation>Zrušeno. Zkusí se to znovu později.</translation></message>
    <message id="AttachmentHandler_Broke_Off"><translation>Přenos se přerušil. Bude opakován později.</translation></message>
    <message id="AttachmentHandler_Broke_Off_Repeatedly"><translation>Přenos se několikrát přerušil. Bude opakován později.</translation></message>
    <message id="AttachmentHandler_Name_Refused"><translation>Název přílohy nemůže v tomto zařízení označovat soubor.</translation></message>
    <message id="AttachmentHandler_Name_Taken"><translation>Jiná příloha už má v tomto zařízení tento název souboru.</translation></message>
    <message id="AttachmentHandler_Larger_Than_Declared"><translation>Soubor je větší, než bylo ohlášeno, a nebyl uložen.</translation></message>
</context>
</TS>
