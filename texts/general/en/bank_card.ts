<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="CardReader"><translation>Card Reader</translation></message>
    <message id="BankCardReader_UseCardReader"><translation>Use card reader</translation></message>
    <message id="BankCardReader_UseCardReader_Instruction"><translation>Please insert the customer’s card into the card reader or hold it near the NFC area.</translation></message>
    <message id="BankCardReader_CardReaderFailed"><translation>Card reading failed</translation></message>
    <message id="BankCardReader_CardReaderFailed_Instruction"><translation>Card not readable. Please remove it, check the orientation and try again.</translation></message>
    <message id="BankCardReader_CardReaderSuccess"><translation>Success</translation></message>
    <message id="BankCardReader_CardReaderSuccess_Instruction"><translation>Card information read.</translation></message>
</context>
</TS>
