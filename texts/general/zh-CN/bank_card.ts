<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="CardReader"><translation>读卡器</translation></message>
    <message id="BankCardReader_UseCardReader"><translation>使用读卡器</translation></message>
    <message id="BankCardReader_UseCardReader_Instruction"><translation>请将客户的卡插入读卡器，或将其靠近 NFC 区域。</translation></message>
    <message id="BankCardReader_CardReaderFailed"><translation>读卡失败</translation></message>
    <message id="BankCardReader_CardReaderFailed_Instruction"><translation>无法读取卡片。请取出卡片，检查方向后重试。</translation></message>
    <message id="BankCardReader_CardReaderSuccess"><translation>成功</translation></message>
    <message id="BankCardReader_CardReaderSuccess_Instruction"><translation>已读取卡片信息。</translation></message>
</context>
</TS>
