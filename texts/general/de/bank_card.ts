<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="CardReader"><translation>Kartenleser</translation></message>
    <message id="BankCardReader_UseCardReader"><translation>Kartenleser verwenden</translation></message>
    <message id="BankCardReader_UseCardReader_Instruction"><translation>Bitte stecken Sie die Karte des Kunden in den Kartenleser oder halten Sie sie an den NFC-Bereich.</translation></message>
    <message id="BankCardReader_CardReaderFailed"><translation>Karte konnte nicht gelesen werden</translation></message>
    <message id="BankCardReader_CardReaderFailed_Instruction"><translation>Karte nicht lesbar. Bitte entnehmen Sie sie, prüfen Sie die Ausrichtung und versuchen Sie es erneut.</translation></message>
    <message id="BankCardReader_CardReaderSuccess"><translation>Erfolgreich</translation></message>
    <message id="BankCardReader_CardReaderSuccess_Instruction"><translation>Kartendaten gelesen.</translation></message>
</context>
</TS>
