<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="EditPageAddButton"><translation>Añadir</translation></message>
    <message id="EditPageAddAndBackButton"><translation>Añadir y volver</translation></message>
    <message id="EditPageAddMultipleButton"><translation>Añadir y nuevo</translation></message>
    <message id="EditPageSaveButton"><translation>Guardar</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Invalid"><translation>Corrija los campos marcados</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"><translation>Corrija los campos marcados</translation></message>
</context>
</TS>
