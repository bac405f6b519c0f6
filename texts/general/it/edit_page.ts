<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="EditPageAddButton"><translation>Aggiungi</translation></message>
    <message id="EditPageAddAndBackButton"><translation>Aggiungi e torna</translation></message>
    <message id="EditPageAddMultipleButton"><translation>Aggiungi e nuovo</translation></message>
    <message id="EditPageSaveButton"><translation>Salva</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Invalid"><translation>Correggere i campi contrassegnati</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"><translation>Correggere i campi contrassegnati</translation></message>
</context>
</TS>
