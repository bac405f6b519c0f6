<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="Edits_NoSelectionAssistiveText"><translation>Vyberte prosím hodnotu</translation></message>
    <message id="NothingSelected"><translation>Nevybráno</translation></message>
    <message id="WaterMarkText"><translation>Vyberte prosím…</translation></message>
    <message id="NoOptionsAvailable"><translation>Nejsou k dispozici žádné možnosti</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptionsShort"><translation>Výběr byl zrušen, protože již nepatří mezi platné možnosti</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptions"><translation>Výběr „{0}“ byl zrušen, protože již nepatří mezi platné možnosti</translation></message>
</context>
</TS>
