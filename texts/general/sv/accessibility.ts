<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="Accessible_Assistant"><translation>Assistent</translation></message>
    <message id="Accessible_Maximize"><translation>Maximera</translation></message>
    <message id="Accessible_Minimize"><translation>Minimera</translation></message>
    <message id="Accessible_Menu"><translation>Meny</translation></message>
    <message id="Accessible_Hours"><translation>Timmar</translation></message>
    <message id="Accessible_Minutes"><translation>Minuter</translation></message>
    <message id="Accessible_DayPeriod"><translation>FM eller EM</translation></message>
    <message id="Accessible_ScanBarcode"><translation>Skanna streckkod</translation></message>
    <message id="Accessible_WizardProgress"><translation>Guidens förlopp</translation></message>
    <message id="Accessible_ClearSearch"><translation>Rensa sökningen</translation></message>
    <message id="Accessible_OpenInBrowser"><translation>Öppna i webbläsaren</translation></message>
    <message id="Accessible_Increase"><translation>Öka</translation></message>
    <message id="Accessible_Decrease"><translation>Minska</translation></message>
    <message id="Accessible_OpenDatePicker"><translation>Välj ett datum</translation></message>
    <message id="Accessible_OpenTimePicker"><translation>Välj en tid</translation></message>
    <message id="Accessible_PageContent"><translation>Sidans innehåll</translation></message>
    <message id="Accessible_Search"><translation>Sök</translation></message>
    <message id="Accessible_AttachmentOnDevice"><translation>På den här enheten</translation></message>
    <message id="Accessible_AttachmentWaitingForDownload"><translation>Väntar på nedladdning</translation></message>
    <message id="Accessible_AttachmentWaitingForUpload"><translation>Väntar på uppladdning</translation></message>
    <message id="Accessible_AttachmentDownloading"><translation>Laddar ned</translation></message>
    <message id="Accessible_AttachmentUploading"><translation>Laddar upp</translation></message>
    <message id="Accessible_AttachmentFailed"><translation>Överföringen misslyckades</translation></message>
    <message id="Accessible_AttachmentOnServer"><translation>Bara på servern</translation></message>
    <message id="Accessible_AttachmentUnknown"><translation>Okänd på den här enheten</translation></message>
    <message id="Accessible_ClearEntry"><translation>Rensa</translation></message>
    <message id="Accessible_ToggleSign"><translation>Byt tecken</translation></message>
    <message id="Accessible_Tabs"><translation>Flikar</translation></message>
    <message id="Accessible_InProgress"><translation>Pågår</translation></message>
    <message id="Accessible_WizardStep"><translation>Steg {0}</translation></message>
    <message id="Accessible_SignInPage"><translation>Inloggningssida</translation></message>
    <message id="Accessible_MoreOf"><translation>Mer för {0}</translation></message>
    <message id="Accessible_StateOf"><translation>{0}: {1}</translation></message>
</context>
</TS>
