<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="AttachmentViewer_Pending"><translation>Download in attesa.</translation></message>
    <message id="WaitingForPreviousDownload"><translation>In attesa che termini il download precedente</translation></message>
    <message id="AttachmentViewer_Progress"><translation>{0} di {1}</translation></message>
    <message id="AttachmentViewer_Error_xFailed"><translation>{0} non riuscito</translation></message>
    <message id="AttachmentViewer_Error_Temp"><translation>Nuovo tentativo di {0} tra un momento {1}% {2} di {3}</translation></message>
    <message id="AttachmentViewer_Error_Temp_short"><translation>Nuovo tentativo di {0} tra un momento.</translation></message>
    <message id="Upload"><translation>caricamento</translation></message>
    <message id="Download"><translation>download</translation></message>
    <message id="AttachmentViewer_Unsupported"><translation>Tipo di file non supportato</translation></message>
    <message id="AttachmentViewer_Unsupported_Extended"><translation>Questo tipo di file non può essere visualizzato nel visualizzatore interno.</translation></message>
    <message id="RemoteModel_Text_Downloading_attachments_not_supported"><translation>Il download degli allegati nel visualizzatore non è ancora supportato.</translation></message>
</context>
</TS>
