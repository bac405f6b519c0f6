<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="EditPageAddButton"><translation>Ajouter</translation></message>
    <message id="EditPageAddAndBackButton"><translation>Ajouter et retour</translation></message>
    <message id="EditPageAddMultipleButton"><translation>Ajouter et nouveau</translation></message>
    <message id="EditPageSaveButton"><translation>Enregistrer</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Invalid"><translation>Veuillez corriger les champs signalés</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"><translation>Veuillez corriger les champs signalés</translation></message>
</context>
</TS>
