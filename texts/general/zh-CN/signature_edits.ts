<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>点按此处签名</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>签名为必填项</translation></message>
</context>
</TS>
