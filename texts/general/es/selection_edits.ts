<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="Edits_NoSelectionAssistiveText"><translation>Seleccione un valor</translation></message>
    <message id="NothingSelected"><translation>Sin seleccionar</translation></message>
    <message id="WaterMarkText"><translation>Seleccione…</translation></message>
    <message id="NoOptionsAvailable"><translation>No hay opciones disponibles</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptionsShort"><translation>La selección se ha restablecido porque ya no figura entre las opciones válidas</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptions"><translation>La selección de «{0}» se ha restablecido porque ya no figura entre las opciones válidas</translation></message>
</context>
</TS>
