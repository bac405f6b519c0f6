<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="ScannerGetResultsNoElements"><translation>未找到与此条形码相关的内容</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>无法处理条形码</translation></message>
    <message id="Scanner_NoCamera"><translation>没有可用于扫描的摄像头。</translation></message>
    <message id="Scanner_Sound"><translation>声音</translation></message>
    <message id="Scanner_ScanMode"><translation>扫描模式</translation></message>
    <message id="Scanner_HoldToScan"><translation>按住以扫描</translation></message>
    <message id="Scanner_Title"><translation>扫描器</translation></message>
    <message id="Scanner_AutoScanMode"><translation>自动扫描模式</translation></message>
    <message id="Scanner_Torch"><translation>手电筒</translation></message>
    <message id="Scanner_Send"><translation>发送已扫描的代码</translation></message>
    <message id="Scanner_Delete"><translation>从列表中移除 {0}</translation></message>
    <message id="Scanner_Codes"><translation>已扫描的代码</translation></message>
    <message id="BarcodeProcessingFailed"><translation>barcodeProcessing 函数中发生异常。请查看日志。</translation></message>
</context>
</TS>
