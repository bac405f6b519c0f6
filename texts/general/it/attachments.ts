<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="LoggedInUserInfo_UploadQueue_Not_Empty"><translation>Gli allegati sono ancora in fase di trasferimento al server. La disconnessione comporta la perdita di questi file.</translation></message>
    <message id="AttachmentHandler_Unauthorized"><translation>Non autorizzato.</translation></message>
    <message id="AttachmentHandler_File_Missing"><translation>Il file manca sul dispositivo.</translation></message>
    <message id="AttachmentHandler_Download_Failed"><translation>Download non riuscito. Verrà ritentato più tardi.</translation></message>
    <message id="AttachmentHandler_Download_Multiple_Fails"><translation>Il download non è riuscito più volte. Verrà ritentato più tardi.</translation></message>
    <message id="AttachmentHandler_Canceled"><translation>Annullato. Verrà ritentato più tardi.</translation></message>
    <message id="AttachmentHandler_Broke_Off"><translation>Il trasferimento si è interrotto. Verrà ritentato più tardi.</translation></message>
    <message id="AttachmentHandler_Broke_Off_Repeatedly"><translation>Il trasferimento si è interrotto più volte. Verrà ritentato più tardi.</translation></message>
    <message id="AttachmentHandler_Name_Refused"><translation>Il nome dell'allegato non può essere il nome di un file su questo dispositivo.</translation></message>
    <message id="AttachmentHandler_Name_Taken"><translation>Un altro allegato ha già questo nome di file su questo dispositivo.</translation></message>
    <message id="AttachmentHandler_Larger_Than_Declared"><translation>Il file è più grande di quanto annunciato e non è stato salvato.</translation></message>
</context>
</TS>
