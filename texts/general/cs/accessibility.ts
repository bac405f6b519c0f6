<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="Accessible_Assistant"><translation>Asistent</translation></message>
    <message id="Accessible_Maximize"><translation>Maximalizovat</translation></message>
    <message id="Accessible_Minimize"><translation>Minimalizovat</translation></message>
    <message id="Accessible_Menu"><translation>Nabídka</translation></message>
    <message id="Accessible_Hours"><translation>Hodiny</translation></message>
    <message id="Accessible_Minutes"><translation>Minuty</translation></message>
    <message id="Accessible_DayPeriod"><translation>Dopoledne nebo odpoledne</translation></message>
    <message id="Accessible_ScanBarcode"><translation>Naskenovat čárový kód</translation></message>
    <message id="Accessible_WizardProgress"><translation>Průběh průvodce</translation></message>
    <message id="Accessible_ClearSearch"><translation>Vymazat hledání</translation></message>
    <message id="Accessible_OpenInBrowser"><translation>Otevřít v prohlížeči</translation></message>
    <message id="Accessible_Increase"><translation>Zvýšit</translation></message>
    <message id="Accessible_Decrease"><translation>Snížit</translation></message>
    <message id="Accessible_OpenDatePicker"><translation>Vybrat datum</translation></message>
    <message id="Accessible_OpenTimePicker"><translation>Vybrat čas</translation></message>
    <message id="Accessible_PageContent"><translation>Obsah stránky</translation></message>
    <message id="Accessible_Search"><translation>Hledat</translation></message>
    <message id="Accessible_AttachmentOnDevice"><translation>V tomto zařízení</translation></message>
    <message id="Accessible_AttachmentWaitingForDownload"><translation>Čeká na stažení</translation></message>
    <message id="Accessible_AttachmentWaitingForUpload"><translation>Čeká na nahrání</translation></message>
    <message id="Accessible_AttachmentDownloading"><translation>Stahuje se</translation></message>
    <message id="Accessible_AttachmentUploading"><translation>Nahrává se</translation></message>
    <message id="Accessible_AttachmentFailed"><translation>Přenos se nezdařil</translation></message>
    <message id="Accessible_AttachmentOnServer"><translation>Pouze na serveru</translation></message>
    <message id="Accessible_AttachmentUnknown"><translation>V tomto zařízení neznámá</translation></message>
    <message id="Accessible_ClearEntry"><translation>Vymazat</translation></message>
    <message id="Accessible_ToggleSign"><translation>Změnit znaménko</translation></message>
    <message id="Accessible_Tabs"><translation>Karty</translation></message>
    <message id="Accessible_InProgress"><translation>Probíhá</translation></message>
    <message id="Accessible_WizardStep"><translation>Krok {0}</translation></message>
    <message id="Accessible_SignInPage"><translation>Přihlašovací stránka</translation></message>
    <message id="Accessible_MoreOf"><translation>Více pro {0}</translation></message>
    <message id="Accessible_StateOf"><translation>{0}: {1}</translation></message>
</context>
</TS>
