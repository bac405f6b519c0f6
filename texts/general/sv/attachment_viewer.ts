<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="AttachmentViewer_Pending"><translation>Nedladdning väntar.</translation></message>
    <message id="WaitingForPreviousDownload"><translation>Väntar på att föregående nedladdning ska bli klar</translation></message>
    <message id="AttachmentViewer_Progress"><translation>{0} av {1}</translation></message>
    <message id="AttachmentViewer_Error_xFailed"><translation>{0} misslyckades</translation></message>
    <message id="AttachmentViewer_Error_Temp"><translation>Försöker {0} igen om en stund {1}% {2} av {3}</translation></message>
    <message id="AttachmentViewer_Error_Temp_short"><translation>Försöker {0} igen om en stund.</translation></message>
    <message id="Upload"><translation>uppladdning</translation></message>
    <message id="Download"><translation>nedladdning</translation></message>
    <message id="AttachmentViewer_Unsupported"><translation>Filtypen stöds inte</translation></message>
    <message id="AttachmentViewer_Unsupported_Extended"><translation>Den här filtypen kan inte visas i den interna visaren.</translation></message>
    <message id="RemoteModel_Text_Downloading_attachments_not_supported"><translation>Nedladdning av bilagor i visaren stöds inte ännu.</translation></message>
</context>
</TS>
