<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="ScannerGetResultsNoElements"><translation>未找到与此条形码相关的内容</translation></message>
    <message id="ScannerGetResultsFailed"><translation>无法查询此条形码</translation></message>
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
    <message id="CodeFormat_AZTEC"><translation>Aztec</translation></message>
    <message id="CodeFormat_CODABAR"><translation>Codabar</translation></message>
    <message id="CodeFormat_CODE_39"><translation>Code 39</translation></message>
    <message id="CodeFormat_CODE_93"><translation>Code 93</translation></message>
    <message id="CodeFormat_CODE_128"><translation>Code 128</translation></message>
    <message id="CodeFormat_DATA_MATRIX"><translation>Data Matrix</translation></message>
    <message id="CodeFormat_EAN_8"><translation>EAN-8</translation></message>
    <message id="CodeFormat_EAN_13"><translation>EAN-13</translation></message>
    <message id="CodeFormat_ITF"><translation>ITF</translation></message>
    <message id="CodeFormat_MAXICODE"><translation>MaxiCode</translation></message>
    <message id="CodeFormat_PDF_417"><translation>PDF417</translation></message>
    <message id="CodeFormat_QR_CODE"><translation>QR 码</translation></message>
    <message id="CodeFormat_RSS_14"><translation>GS1 DataBar</translation></message>
    <message id="CodeFormat_RSS_EXPANDED"><translation>GS1 DataBar Expanded</translation></message>
    <message id="CodeFormat_UPC_A"><translation>UPC-A</translation></message>
    <message id="CodeFormat_UPC_E"><translation>UPC-E</translation></message>
    <message id="CodeFormat_UPC_EAN_EXTENSION"><translation>UPC/EAN 扩展码</translation></message>
    <message id="CodeFormat_MSI"><translation>MSI</translation></message>
    <message id="CodeFormat_PLESSEY"><translation>Plessey</translation></message>
    <message id="CodeFormat_IMB"><translation>Intelligent Mail</translation></message>
</context>
</TS>
