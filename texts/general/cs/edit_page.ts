<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="EditPageAddButton"><translation>Přidat</translation></message>
    <message id="EditPageAddAndBackButton"><translation>Přidat a zpět</translation></message>
    <message id="EditPageAddMultipleButton"><translation>Přidat a nový</translation></message>
    <message id="EditPageSaveButton"><translation>Uložit</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Invalid"><translation>Opravte prosím označená pole</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"><translation>Opravte prosím označená pole</translation></message>
</context>
</TS>
