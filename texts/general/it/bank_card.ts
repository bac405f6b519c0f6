<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="CardReader"><translation>Lettore di carte</translation></message>
    <message id="BankCardReader_UseCardReader"><translation>Usa il lettore di carte</translation></message>
    <message id="BankCardReader_UseCardReader_Instruction"><translation>Inserire la carta del cliente nel lettore o avvicinarla all’area NFC.</translation></message>
    <message id="BankCardReader_CardReaderFailed"><translation>Lettura della carta non riuscita</translation></message>
    <message id="BankCardReader_CardReaderFailed_Instruction"><translation>Carta non leggibile. Rimuoverla, controllarne l’orientamento e riprovare.</translation></message>
    <message id="BankCardReader_CardReaderSuccess"><translation>Operazione riuscita</translation></message>
    <message id="BankCardReader_CardReaderSuccess_Instruction"><translation>Dati della carta letti.</translation></message>
</context>
</TS>
