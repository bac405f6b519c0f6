<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="Accessible_Assistant"><translation>Assistant</translation></message>
    <message id="Accessible_Maximize"><translation>Maximize</translation></message>
    <message id="Accessible_Minimize"><translation>Minimize</translation></message>
    <message id="Accessible_Menu"><translation>Menu</translation></message>
    <message id="Accessible_Hours"><translation>Hours</translation></message>
    <message id="Accessible_Minutes"><translation>Minutes</translation></message>
    <message id="Accessible_DayPeriod"><translation>AM or PM</translation></message>
    <message id="Accessible_ScanBarcode"><translation>Scan barcode</translation></message>
    <message id="Accessible_WizardProgress"><translation>Wizard progress</translation></message>
    <message id="Accessible_ClearSearch"><translation>Clear search</translation></message>
    <message id="Accessible_OpenInBrowser"><translation>Open in browser</translation></message>
    <message id="Accessible_Increase"><translation>Increase</translation></message>
    <message id="Accessible_Decrease"><translation>Decrease</translation></message>
    <message id="Accessible_OpenDatePicker"><translation>Choose a date</translation></message>
    <message id="Accessible_OpenTimePicker"><translation>Choose a time</translation></message>
    <message id="Accessible_PageContent"><translation>Page content</translation></message>
    <message id="Accessible_Search"><translation>Search</translation></message>
    <message id="Accessible_AttachmentOnDevice"><translation>On this device</translation></message>
    <message id="Accessible_AttachmentWaitingForDownload"><translation>Waiting to download</translation></message>
    <message id="Accessible_AttachmentWaitingForUpload"><translation>Waiting to upload</translation></message>
    <message id="Accessible_AttachmentDownloading"><translation>Downloading</translation></message>
    <message id="Accessible_AttachmentUploading"><translation>Uploading</translation></message>
    <message id="Accessible_AttachmentFailed"><translation>Transfer failed</translation></message>
    <message id="Accessible_AttachmentOnServer"><translation>Only on the server</translation></message>
    <message id="Accessible_AttachmentUnknown"><translation>Not known on this device</translation></message>
    <message id="Accessible_ClearEntry"><translation>Clear</translation></message>
    <message id="Accessible_ToggleSign"><translation>Change sign</translation></message>
    <message id="Accessible_Tabs"><translation>Tabs</translation></message>
    <message id="Accessible_InProgress"><translation>In progress</translation></message>
    <message id="Accessible_WizardStep"><translation>Step {0}</translation></message>
    <message id="Accessible_SignInPage"><translation>Sign-in page</translation></message>
    <message id="Accessible_MoreOf"><translation>More of {0}</translation></message>
    <message id="Accessible_StateOf"><translation>{0}: {1}</translation></message>
</context>
</TS>
