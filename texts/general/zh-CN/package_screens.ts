<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="DownloadFailed_Title"><translation>初始化失败</translation></message>
    <message id="DownloadFailed_Title_WithBackup"><translation>更新失败</translation></message>
    <message id="DownloadFailed_Title_HubBusy"><translation>服务器暂时无法处理请求</translation></message>
    <message id="DownloadFailed_Error_DefaultError"><translation>初始化失败。&#13;&#10;&#13;&#10;您可以重试。初始化完成之前，您无法使用本应用。&#13;&#10;&#13;&#10;如果问题仍然存在，请联系您的支持团队，并向我们发送诊断报告。</translation></message>
    <message id="DownloadFailed_Error_DefaultError_WithBackup"><translation>您可以重试更新，也可以继续使用当前配置工作，更新将在下次启动应用时重试。在此之前，您无法接收新数据；对已接收数据的更改仍会传回服务器。&#13;&#10;&#13;&#10;如果问题仍然存在，请联系支持人员，并向我们发送诊断报告。</translation></message>
    <message id="DownloadFailed_Error_Auth"><translation>初始化失败。&#13;&#10;&#13;&#10;您可以重试。初始化完成之前，您无法使用本应用。&#13;&#10;&#13;&#10;如果问题仍然存在，请联系您的支持团队，并向我们发送诊断报告。</translation></message>
    <message id="DownloadFailed_Error_Auth_WithBackup"><translation>您可以重试更新，也可以继续使用当前配置工作，更新将在下次启动应用时重试。在此之前，您无法接收新数据；对已接收数据的更改仍会传回服务器。&#13;&#10;&#13;&#10;如果问题仍然存在，请联系支持人员，并向我们发送诊断报告。</translation></message>
    <message id="DownloadFailed_Error_HubBusyError"><translation>请稍后重试初始化。初始化完成之前，您无法使用本应用。&#13;&#10;如果问题仍然存在，请联系支持人员，并向我们发送诊断报告。</translation></message>
    <message id="DownloadFailed_Error_HubBusyErrorWithBackup"><translation>您可以稍后重试更新，也可以继续使用当前配置工作，更新将在下次启动应用时重试。在此之前，您无法接收新数据；对已接收数据的更改仍会传回服务器。&#13;&#10;&#13;&#10;如果问题仍然存在，请联系支持人员，并向我们发送诊断报告。</translation></message>
    <message id="ContinueWorking"><translation>继续工作</translation></message>
    <message id="CloseApp"><translation>关闭</translation></message>
    <message id="App_Update_Required"><translation>需要更新应用</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded"><translation>有可用的内容更新。请将应用更新到最新版本，以使用新内容。&#13;&#10;&#13;&#10;要更新，请关闭应用，然后从 App Store 下载新版本。</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded_WithBackup"><translation>有可用的内容更新。请将应用更新到最新版本，以使用新内容。&#13;&#10;&#13;&#10;如果暂时无法更新应用，您可以继续使用当前安装的版本，但新内容将不可用。&#13;&#10;&#13;&#10;要更新，请关闭应用，然后从 App Store 下载新版本。</translation></message>
    <message id="DownloadFailed_Error_NotLoggedIn"><translation>处理登录信息后出现问题。重新登录通常可以解决此问题。如果问题仍然存在，请联系支持人员，并考虑发送报告。</translation></message>
    <message id="Download_Messages"><translation>正在下载数据\n&#10;正在下载数据\n&#10;正在下载数据\n&#10;正在下载数据</translation></message>
    <message id="LoadingEnvironment"><translation>正在加载环境</translation></message>
    <message id="DownloadViewModel_message_from_assistant"><translation>{0}，您好，我是您的助手。&#10;请稍候，我正在根据贵公司的需求调整应用。</translation></message>
    <message id="PreDownloadPromptHeader"><translation>需要下载</translation></message>
    <message id="PreDownloadPromptText"><translation>为使应用符合贵公司的需求，必须下载配置包 {0}。</translation></message>
    <message id="Continue"><translation>继续</translation></message>
    <message id="HotReloadStatusModel_Disclaimer__experimental_feature_MESSAGE"><translation>（这是一项实验性功能。如果出现异常，问题可能不在您，而在我们。遇到这种情况请重新启动。）</translation></message>
    <message id="DatamodelMismatchError"><translation>需要重新启动应用。有可用更新。</translation></message>
    <message id="SyncDelayedIssue"><translation>已有 2 小时同步未成功。建议重新启动。</translation></message>
    <message id="PackageUpdateNotStarted"><translation>更新未能启动：{0}。您正在使用先前的配置；重新启动即可重试。</translation></message>
    <message id="DownloadFailed_Cause"><translation>原因：{0}</translation></message>
    <message id="HotReloadStatus"><translation>热重载 {0}</translation></message>
</context>
</TS>
