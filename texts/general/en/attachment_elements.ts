<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="AttachmentNotAvailable_Message"><translation>Please use "Open online" from the menu</translation></message>
    <message id="AttachmentNotAvailable_Title"><translation>Attachment is not available on this device</translation></message>
</context>
</TS>
