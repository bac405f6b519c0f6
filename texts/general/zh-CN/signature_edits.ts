<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>点按此处签名</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>签名为必填项</translation></message>
    <message id="SignatureEdit2_NameFallback"><translation>姓名</translation></message>
    <message id="SignatureEdit2_SignatureFallback"><translation>签名</translation></message>
    <message id="SignatureNameHelperText"><translation>请在签名前输入姓名</translation></message>
    <message id="SignatureEdit_PleaseCorrectName"><translation>请更正姓名</translation></message>
    <message id="SignatureErrorText"><translation>必填字段</translation></message>
    <message id="SignatureEngineerNameLabel"><translation>工程师姓名</translation></message>
    <message id="SignatureEngineerPadLabel"><translation>工程师签名</translation></message>
    <message id="SignatureCustomerNameLabel"><translation>客户姓名</translation></message>
    <message id="SignatureCustomerPadLabel"><translation>客户签名</translation></message>
</context>
</TS>
