<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="CardReader"><translation>Kaartlezer</translation></message>
    <message id="BankCardReader_UseCardReader"><translation>Kaartlezer gebruiken</translation></message>
    <message id="BankCardReader_UseCardReader_Instruction"><translation>Steek de kaart van de klant in de kaartlezer of houd deze bij het NFC-gebied.</translation></message>
    <message id="BankCardReader_CardReaderFailed"><translation>Kaart lezen mislukt</translation></message>
    <message id="BankCardReader_CardReaderFailed_Instruction"><translation>Kaart niet leesbaar. Verwijder de kaart, controleer de richting en probeer het opnieuw.</translation></message>
    <message id="BankCardReader_CardReaderSuccess"><translation>Gelukt</translation></message>
    <message id="BankCardReader_CardReaderSuccess_Instruction"><translation>Kaartgegevens gelezen.</translation></message>
</context>
</TS>
