<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="AttachmentViewer_Pending"><translation>Download ausstehend.</translation></message>
    <message id="WaitingForPreviousDownload"><translation>Warten auf den Abschluss des vorherigen Downloads</translation></message>
    <message id="AttachmentViewer_Progress"><translation>{0} von {1}</translation></message>
    <message id="AttachmentViewer_Error_xFailed"><translation>{0} fehlgeschlagen</translation></message>
    <message id="AttachmentViewer_Error_Temp"><translation>Neuer Versuch zum {0} in Kürze {1}% {2} von {3}</translation></message>
    <message id="AttachmentViewer_Error_Temp_short"><translation>Neuer Versuch zum {0} in Kürze.</translation></message>
    <message id="Upload"><translation>Hochladen</translation></message>
    <message id="Download"><translation>Herunterladen</translation></message>
    <message id="AttachmentViewer_Unsupported"><translation>Nicht unterstützter Dateityp</translation></message>
    <message id="AttachmentViewer_Unsupported_Extended"><translation>Dieser Dateityp kann im internen Viewer nicht angezeigt werden.</translation></message>
    <message id="RemoteModel_Text_Downloading_attachments_not_supported"><translation>Das Herunterladen von Anhängen im Viewer wird noch nicht unterstützt.</translation></message>
</context>
</TS>
