<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="Accessible_Assistant"><translation>Assistent</translation></message>
    <message id="Accessible_Maximize"><translation>Maximieren</translation></message>
    <message id="Accessible_Minimize"><translation>Minimieren</translation></message>
    <message id="Accessible_Menu"><translation>Menü</translation></message>
    <message id="Accessible_Hours"><translation>Stunden</translation></message>
    <message id="Accessible_Minutes"><translation>Minuten</translation></message>
    <message id="Accessible_DayPeriod"><translation>Vormittag oder Nachmittag</translation></message>
    <message id="Accessible_ScanBarcode"><translation>Barcode scannen</translation></message>
    <message id="Accessible_WizardProgress"><translation>Fortschritt des Assistenten</translation></message>
    <message id="Accessible_ClearSearch"><translation>Suche löschen</translation></message>
    <message id="Accessible_OpenInBrowser"><translation>Im Browser öffnen</translation></message>
    <message id="Accessible_Increase"><translation>Erhöhen</translation></message>
    <message id="Accessible_Decrease"><translation>Verringern</translation></message>
    <message id="Accessible_OpenDatePicker"><translation>Datum wählen</translation></message>
    <message id="Accessible_OpenTimePicker"><translation>Uhrzeit wählen</translation></message>
    <message id="Accessible_PageContent"><translation>Seiteninhalt</translation></message>
    <message id="Accessible_Search"><translation>Suchen</translation></message>
    <message id="Accessible_AttachmentOnDevice"><translation>Auf diesem Gerät</translation></message>
    <message id="Accessible_AttachmentWaitingForDownload"><translation>Wartet auf den Download</translation></message>
    <message id="Accessible_AttachmentWaitingForUpload"><translation>Wartet auf den Upload</translation></message>
    <message id="Accessible_AttachmentDownloading"><translation>Wird heruntergeladen</translation></message>
    <message id="Accessible_AttachmentUploading"><translation>Wird hochgeladen</translation></message>
    <message id="Accessible_AttachmentFailed"><translation>Übertragung fehlgeschlagen</translation></message>
    <message id="Accessible_AttachmentOnServer"><translation>Nur auf dem Server</translation></message>
    <message id="Accessible_AttachmentUnknown"><translation>Auf diesem Gerät nicht bekannt</translation></message>
    <message id="Accessible_ClearEntry"><translation>Leeren</translation></message>
    <message id="Accessible_ToggleSign"><translation>Vorzeichen wechseln</translation></message>
    <message id="Accessible_Tabs"><translation>Registerkarten</translation></message>
    <message id="Accessible_InProgress"><translation>In Arbeit</translation></message>
    <message id="Accessible_WizardStep"><translation>Schritt {0}</translation></message>
    <message id="Accessible_SignInPage"><translation>Anmeldeseite</translation></message>
    <message id="Accessible_MoreOf"><translation>Mehr zu {0}</translation></message>
    <message id="Accessible_StateOf"><translation>{0}: {1}</translation></message>
</context>
</TS>
