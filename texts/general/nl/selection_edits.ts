<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="Edits_NoSelectionAssistiveText"><translation>Selecteer een waarde</translation></message>
    <message id="NothingSelected"><translation>Niet geselecteerd</translation></message>
    <message id="WaterMarkText"><translation>Selecteer…</translation></message>
    <message id="NoOptionsAvailable"><translation>Geen opties beschikbaar</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptionsShort"><translation>De selectie is gewist omdat deze niet meer bij de geldige opties hoort</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptions"><translation>De selectie van "{0}" is gewist omdat deze niet meer bij de geldige opties hoort</translation></message>
</context>
</TS>
