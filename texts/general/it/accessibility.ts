<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="Accessible_Assistant"><translation>Assistente</translation></message>
    <message id="Accessible_Maximize"><translation>Ingrandisci</translation></message>
    <message id="Accessible_Minimize"><translation>Riduci</translation></message>
    <message id="Accessible_Menu"><translation>Menu</translation></message>
    <message id="Accessible_Hours"><translation>Ore</translation></message>
    <message id="Accessible_Minutes"><translation>Minuti</translation></message>
    <message id="Accessible_DayPeriod"><translation>AM o PM</translation></message>
    <message id="Accessible_ScanBarcode"><translation>Scansiona codice a barre</translation></message>
    <message id="Accessible_WizardProgress"><translation>Avanzamento della procedura guidata</translation></message>
    <message id="Accessible_ClearSearch"><translation>Cancella la ricerca</translation></message>
    <message id="Accessible_OpenInBrowser"><translation>Apri nel browser</translation></message>
    <message id="Accessible_Increase"><translation>Aumenta</translation></message>
    <message id="Accessible_Decrease"><translation>Diminuisci</translation></message>
    <message id="Accessible_OpenDatePicker"><translation>Scegli una data</translation></message>
    <message id="Accessible_OpenTimePicker"><translation>Scegli un orario</translation></message>
    <message id="Accessible_PageContent"><translation>Contenuto della pagina</translation></message>
    <message id="Accessible_Search"><translation>Cerca</translation></message>
    <message id="Accessible_AttachmentOnDevice"><translation>Su questo dispositivo</translation></message>
    <message id="Accessible_AttachmentWaitingForDownload"><translation>In attesa di download</translation></message>
    <message id="Accessible_AttachmentWaitingForUpload"><translation>In attesa di caricamento</translation></message>
    <message id="Accessible_AttachmentDownloading"><translation>Download in corso</translation></message>
    <message id="Accessible_AttachmentUploading"><translation>Caricamento in corso</translation></message>
    <message id="Accessible_AttachmentFailed"><translation>Trasferimento non riuscito</translation></message>
    <message id="Accessible_AttachmentOnServer"><translation>Solo sul server</translation></message>
    <message id="Accessible_AttachmentUnknown"><translation>Sconosciuto su questo dispositivo</translation></message>
    <message id="Accessible_ClearEntry"><translation>Cancella</translation></message>
    <message id="Accessible_ToggleSign"><translation>Cambia segno</translation></message>
    <message id="Accessible_Tabs"><translation>Schede</translation></message>
    <message id="Accessible_InProgress"><translation>In corso</translation></message>
    <message id="Accessible_WizardStep"><translation>Passaggio {0}</translation></message>
    <message id="Accessible_SignInPage"><translation>Pagina di accesso</translation></message>
    <message id="Accessible_MoreOf"><translation>Altro per {0}</translation></message>
    <message id="Accessible_StateOf"><translation>{0}: {1}</translation></message>
</context>
</TS>
