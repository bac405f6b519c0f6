<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="EditPageAddButton"><translation>Toevoegen</translation></message>
    <message id="EditPageAddAndBackButton"><translation>Toevoegen en terug</translation></message>
    <message id="EditPageAddMultipleButton"><translation>Toevoegen en nieuw</translation></message>
    <message id="EditPageSaveButton"><translation>Opslaan</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Invalid"><translation>Corrigeer de gemarkeerde velden</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"><translation>Corrigeer de gemarkeerde velden</translation></message>
</context>
</TS>
