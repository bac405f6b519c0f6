<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="EditPageAddButton"><translation>Hinzufügen</translation></message>
    <message id="EditPageAddAndBackButton"><translation>Hinzufügen &amp; zurück</translation></message>
    <message id="EditPageAddMultipleButton"><translation>Hinzufügen &amp; neu</translation></message>
    <message id="EditPageSaveButton"><translation>Speichern</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Invalid"><translation>Bitte korrigieren Sie die markierten Felder</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"><translation>Bitte korrigieren Sie die markierten Felder</translation></message>
</context>
</TS>
