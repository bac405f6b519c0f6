<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="Accessible_Assistant"><translation>Assistent</translation></message>
    <message id="Accessible_Maximize"><translation>Maximaliseren</translation></message>
    <message id="Accessible_Minimize"><translation>Minimaliseren</translation></message>
    <message id="Accessible_Menu"><translation>Menu</translation></message>
    <message id="Accessible_Hours"><translation>Uren</translation></message>
    <message id="Accessible_Minutes"><translation>Minuten</translation></message>
    <message id="Accessible_DayPeriod"><translation>AM of PM</translation></message>
    <message id="Accessible_ScanBarcode"><translation>Barcode scannen</translation></message>
    <message id="Accessible_WizardProgress"><translation>Voortgang van de wizard</translation></message>
    <message id="Accessible_ClearSearch"><translation>Zoekopdracht wissen</translation></message>
    <message id="Accessible_OpenInBrowser"><translation>Openen in browser</translation></message>
    <message id="Accessible_Increase"><translation>Verhogen</translation></message>
    <message id="Accessible_Decrease"><translation>Verlagen</translation></message>
    <message id="Accessible_OpenDatePicker"><translation>Datum kiezen</translation></message>
    <message id="Accessible_OpenTimePicker"><translation>Tijd kiezen</translation></message>
    <message id="Accessible_PageContent"><translation>Pagina-inhoud</translation></message>
    <message id="Accessible_Search"><translation>Zoeken</translation></message>
    <message id="Accessible_AttachmentOnDevice"><translation>Op dit apparaat</translation></message>
    <message id="Accessible_AttachmentWaitingForDownload"><translation>Wacht op downloaden</translation></message>
    <message id="Accessible_AttachmentWaitingForUpload"><translation>Wacht op uploaden</translation></message>
    <message id="Accessible_AttachmentDownloading"><translation>Bezig met downloaden</translation></message>
    <message id="Accessible_AttachmentUploading"><translation>Bezig met uploaden</translation></message>
    <message id="Accessible_AttachmentFailed"><translation>Overdracht mislukt</translation></message>
    <message id="Accessible_AttachmentOnServer"><translation>Alleen op de server</translation></message>
    <message id="Accessible_AttachmentUnknown"><translation>Onbekend op dit apparaat</translation></message>
    <message id="Accessible_ClearEntry"><translation>Wissen</translation></message>
    <message id="Accessible_ToggleSign"><translation>Teken wisselen</translation></message>
    <message id="Accessible_Tabs"><translation>Tabbladen</translation></message>
    <message id="Accessible_InProgress"><translation>Bezig</translation></message>
    <message id="Accessible_WizardStep"><translation>Stap {0}</translation></message>
    <message id="Accessible_SignInPage"><translation>Aanmeldpagina</translation></message>
    <message id="Accessible_MoreOf"><translation>Meer voor {0}</translation></message>
    <message id="Accessible_StateOf"><translation>{0}: {1}</translation></message>
</context>
</TS>
