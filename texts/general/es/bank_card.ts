<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="CardReader"><translation>Lector de tarjetas</translation></message>
    <message id="BankCardReader_UseCardReader"><translation>Usar el lector de tarjetas</translation></message>
    <message id="BankCardReader_UseCardReader_Instruction"><translation>Inserte la tarjeta del cliente en el lector o acérquela a la zona NFC.</translation></message>
    <message id="BankCardReader_CardReaderFailed"><translation>No se pudo leer la tarjeta</translation></message>
    <message id="BankCardReader_CardReaderFailed_Instruction"><translation>Tarjeta ilegible. Retírela, compruebe la orientación e inténtelo de nuevo.</translation></message>
    <message id="BankCardReader_CardReaderSuccess"><translation>Correcto</translation></message>
    <message id="BankCardReader_CardReaderSuccess_Instruction"><translation>Datos de la tarjeta leídos.</translation></message>
</context>
</TS>
