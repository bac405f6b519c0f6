<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="CardReader"><translation>Kortläsare</translation></message>
    <message id="BankCardReader_UseCardReader"><translation>Använd kortläsaren</translation></message>
    <message id="BankCardReader_UseCardReader_Instruction"><translation>Sätt in kundens kort i kortläsaren eller håll det nära NFC-området.</translation></message>
    <message id="BankCardReader_CardReaderFailed"><translation>Kortet kunde inte läsas</translation></message>
    <message id="BankCardReader_CardReaderFailed_Instruction"><translation>Kortet kan inte läsas. Ta ut det, kontrollera att det vänds rätt och försök igen.</translation></message>
    <message id="BankCardReader_CardReaderSuccess"><translation>Klart</translation></message>
    <message id="BankCardReader_CardReaderSuccess_Instruction"><translation>Kortuppgifterna har lästs.</translation></message>
</context>
</TS>
