<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="AttachmentViewer_Pending"><translation>Download in behandeling.</translation></message>
    <message id="WaitingForPreviousDownload"><translation>Wachten tot de vorige download klaar is</translation></message>
    <message id="AttachmentViewer_Progress"><translation>{0} van {1}</translation></message>
    <message id="AttachmentViewer_Error_xFailed"><translation>{0} mislukt</translation></message>
    <message id="AttachmentViewer_Error_Temp"><translation>Zo meteen opnieuw {0} {1}% {2} van {3}</translation></message>
    <message id="AttachmentViewer_Error_Temp_short"><translation>Zo meteen opnieuw {0}.</translation></message>
    <message id="Upload"><translation>uploaden</translation></message>
    <message id="Download"><translation>downloaden</translation></message>
    <message id="AttachmentViewer_Unsupported"><translation>Niet-ondersteund bestandstype</translation></message>
    <message id="AttachmentViewer_Unsupported_Extended"><translation>Dit bestandstype kan niet worden weergegeven in de interne viewer.</translation></message>
    <message id="RemoteModel_Text_Downloading_attachments_not_supported"><translation>Bijlagen downloaden in de viewer wordt nog niet ondersteund.</translation></message>
</context>
</TS>
