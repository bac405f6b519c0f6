<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="OnlinePage_InvalidUri"><translation>无法打开网页浏览器。无效的 URL：{0}</translation></message>
    <message id="OnlinePage_Unexpected_Browser_Error"><translation>浏览器发生意外错误！</translation></message>
    <message id="OnlinePage_OpenIn_no_default_browser_set"><translation>发生意外错误。设备上可能未安装浏览器。</translation></message>
    <message id="OnlinePageViewModel_DownloadRequested_download"><translation>下载</translation></message>
    <message id="OnlinePage_ScanFailed"><translation>无法为此页面打开扫描仪。</translation></message>
    <message id="OnlinePage_SignatureFailed"><translation>无法为此页面打开签名板。</translation></message>
    <message id="OnlinePageError_Back"><translation>返回</translation></message>
    <message id="Accessible_GoBackward"><translation>上一页</translation></message>
    <message id="Accessible_GoForward"><translation>下一页</translation></message>
    <message id="Accessible_Reload"><translation>重新加载</translation></message>
</context>
</TS>
