<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="Edits_NoSelectionAssistiveText"><translation>Välj ett värde</translation></message>
    <message id="NothingSelected"><translation>Inte valt</translation></message>
    <message id="WaterMarkText"><translation>Välj…</translation></message>
    <message id="NoOptionsAvailable"><translation>Inga alternativ tillgängliga</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptionsShort"><translation>Valet återställdes eftersom det inte längre finns bland de giltiga alternativen</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptions"><translation>Valet av ”{0}” återställdes eftersom det inte längre finns bland de giltiga alternativen</translation></message>
</context>
</TS>
