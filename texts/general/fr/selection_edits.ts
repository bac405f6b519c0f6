<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="Edits_NoSelectionAssistiveText"><translation>Veuillez sélectionner une valeur</translation></message>
    <message id="NothingSelected"><translation>Non sélectionné</translation></message>
    <message id="WaterMarkText"><translation>Veuillez sélectionner…</translation></message>
    <message id="NoOptionsAvailable"><translation>Aucune option disponible</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptionsShort"><translation>La sélection a été réinitialisée car elle ne fait plus partie des options valides</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptions"><translation>La sélection de « {0} » a été réinitialisée car elle ne fait plus partie des options valides</translation></message>
</context>
</TS>
