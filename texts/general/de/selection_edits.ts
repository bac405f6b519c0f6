<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="Edits_NoSelectionAssistiveText"><translation>Bitte wählen Sie einen Wert</translation></message>
    <message id="NothingSelected"><translation>Nicht ausgewählt</translation></message>
    <message id="WaterMarkText"><translation>Bitte auswählen…</translation></message>
    <message id="NoOptionsAvailable"><translation>Keine Optionen verfügbar</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptionsShort"><translation>Die Auswahl wurde zurückgesetzt, weil sie nicht mehr zu den gültigen Optionen gehört</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptions"><translation>Die Auswahl von „{0}“ wurde zurückgesetzt, weil sie nicht mehr zu den gültigen Optionen gehört</translation></message>
</context>
</TS>
