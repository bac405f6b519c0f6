<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="EditPageAddButton"><translation>Lägg till</translation></message>
    <message id="EditPageAddAndBackButton"><translation>Lägg till och tillbaka</translation></message>
    <message id="EditPageAddMultipleButton"><translation>Lägg till och ny</translation></message>
    <message id="EditPageSaveButton"><translation>Spara</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Invalid"><translation>Korrigera de markerade fälten</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"><translation>Korrigera de markerade fälten</translation></message>
</context>
</TS>
