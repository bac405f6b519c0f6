<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="CardReader"><translation>Čtečka karet</translation></message>
    <message id="BankCardReader_UseCardReader"><translation>Použijte čtečku karet</translation></message>
    <message id="BankCardReader_UseCardReader_Instruction"><translation>Vložte kartu zákazníka do čtečky nebo ji přiložte k oblasti NFC.</translation></message>
    <message id="BankCardReader_CardReaderFailed"><translation>Kartu se nepodařilo přečíst</translation></message>
    <message id="BankCardReader_CardReaderFailed_Instruction"><translation>Kartu nelze přečíst. Vyjměte ji, zkontrolujte orientaci a zkuste to znovu.</translation></message>
    <message id="BankCardReader_CardReaderSuccess"><translation>Hotovo</translation></message>
    <message id="BankCardReader_CardReaderSuccess_Instruction"><translation>Údaje karty byly přečteny.</translation></message>
</context>
</TS>
