<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="AttachmentViewer_Pending"><translation>Download pending.</translation></message>
    <message id="WaitingForPreviousDownload"><translation>Waiting for previous download to finish</translation></message>
    <message id="AttachmentViewer_Progress"><translation>{0} of {1}</translation></message>
    <message id="AttachmentViewer_Error_xFailed"><translation>{0} failed</translation></message>
    <message id="AttachmentViewer_Error_Temp"><translation>Retrying to {0} in a moment {1}% {2} of {3}</translation></message>
    <message id="AttachmentViewer_Error_Temp_short"><translation>Retrying to {0} in a moment.</translation></message>
    <message id="Upload"><translation>upload</translation></message>
    <message id="Download"><translation>download</translation></message>
    <message id="AttachmentViewer_Unsupported"><translation>Unsupported File Type</translation></message>
    <message id="AttachmentViewer_Unsupported_Extended"><translation>This file type cannot be viewed in the internal viewer.</translation></message>
    <message id="RemoteModel_Text_Downloading_attachments_not_supported"><translation>Downloading attachments within the Viewer is not supported yet.</translation></message>
</context>
</TS>
