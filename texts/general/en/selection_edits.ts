<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="Edits_NoSelectionAssistiveText"><translation>Please select a value</translation></message>
    <message id="NothingSelected"><translation>Not selected</translation></message>
    <message id="WaterMarkText"><translation>Please select…</translation></message>
    <message id="NoOptionsAvailable"><translation>No options available</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptionsShort"><translation>The selection was reset because it is no longer in the list of valid options</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptions"><translation>The selection of "{0}" was reset because it is no longer in the list of valid options</translation></message>
</context>
</TS>
