<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="EditPageAddButton"><translation>Add</translation></message>
    <message id="EditPageAddAndBackButton"><translation>Add &amp; Back</translation></message>
    <message id="EditPageAddMultipleButton"><translation>Add &amp; New</translation></message>
    <message id="EditPageSaveButton"><translation>Save</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Invalid"><translation>Please correct marked fields</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"><translation>Please correct marked fields</translation></message>
</context>
</TS>
