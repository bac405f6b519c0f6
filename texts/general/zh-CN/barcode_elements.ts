<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="Barcode"><translation>条形码</translation></message>
    <message id="BarcodeDataError"><translation>给定的数据无法以条形码格式 {0} 显示。</translation></message>
</context>
</TS>
