<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="Edits_NoSelectionAssistiveText"><translation>Selezionare un valore</translation></message>
    <message id="NothingSelected"><translation>Non selezionato</translation></message>
    <message id="WaterMarkText"><translation>Selezionare…</translation></message>
    <message id="NoOptionsAvailable"><translation>Nessuna opzione disponibile</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptionsShort"><translation>La selezione è stata annullata perché non è più tra le opzioni valide</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptions"><translation>La selezione di «{0}» è stata annullata perché non è più tra le opzioni valide</translation></message>
</context>
</TS>
