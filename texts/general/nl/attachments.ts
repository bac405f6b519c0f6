<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="LoggedInUserInfo_UploadQueue_Not_Empty"><translation>Bijlagen worden nog naar de server overgebracht. Afmelden leidt tot verlies van deze bestanden.</translation></message>
    <message id="AttachmentHandler_Unauthorized"><translation>Niet geautoriseerd.</translation></message>
    <message id="AttachmentHandler_File_Missing"><translation>Het bestand ontbreekt op het apparaat.</translation></message>
    <message id="AttachmentHandler_Download_Failed"><translation>Downloaden mislukt. Wordt later opnieuw geprobeerd.</translation></message>
    <message id="AttachmentHandler_Download_Multiple_Fails"><translation>Downloaden is meerdere keren mislukt. Wordt later opnieuw geprobeerd.</translation></message>
    <message id="AttachmentHandler_Canceled"><translation>Geannuleerd. Wordt later opnieuw geprobeerd.</translation></message>
    <message id="AttachmentHandler_Broke_Off"><translation>De overdracht is afgebroken. Wordt later opnieuw geprobeerd.</translation></message>
    <message id="AttachmentHandler_Broke_Off_Repeatedly"><translation>De overdracht is meerdere keren afgebroken. Wordt later opnieuw geprobeerd.</translation></message>
    <message id="AttachmentHandler_Name_Refused"><translation>De naam van de bijlage kan op dit apparaat geen bestand benoemen.</translation></message>
    <message id="AttachmentHandler_Name_Taken"><translation>Een andere bijlage heeft op dit apparaat al deze bestandsnaam.</translation></message>
    <message id="AttachmentHandler_Larger_Than_Declared"><translation>Het bestand is groter dan aangekondigd en is niet opgeslagen.</translation></message>
</context>
</TS>
