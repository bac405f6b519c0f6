<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="AttachmentViewer_Pending"><translation>Stahování čeká.</translation></message>
    <message id="WaitingForPreviousDownload"><translation>Čeká se na dokončení předchozího stahování</translation></message>
    <message id="AttachmentViewer_Progress"><translation>{0} z {1}</translation></message>
    <message id="AttachmentViewer_Error_xFailed"><translation>{0} se nezdařilo</translation></message>
    <message id="AttachmentViewer_Error_Temp"><translation>Opakovaný pokus o {0} za chvíli {1}% {2} z {3}</translation></message>
    <message id="AttachmentViewer_Error_Temp_short"><translation>Opakovaný pokus o {0} za chvíli.</translation></message>
    <message id="Upload"><translation>nahrání</translation></message>
    <message id="Download"><translation>stažení</translation></message>
    <message id="AttachmentViewer_Unsupported"><translation>Nepodporovaný typ souboru</translation></message>
    <message id="AttachmentViewer_Unsupported_Extended"><translation>Tento typ souboru nelze zobrazit v interním prohlížeči.</translation></message>
    <message id="RemoteModel_Text_Downloading_attachments_not_supported"><translation>Stahování příloh v prohlížeči zatím není podporováno.</translation></message>
</context>
</TS>
