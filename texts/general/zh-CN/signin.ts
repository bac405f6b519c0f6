<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="LoginFailedCorruptUserdata"><translation>很抱歉，登录未成功。如果问题仍然存在，请联系我们的支持人员，并向我们发送诊断报告。</translation></message>
    <message id="EnvironmentNotFound"><translation>您已无法访问所选环境（{0}）。该环境可能已被删除，或您的访问权限已被撤销。您可以退出登录，或联系系统管理员恢复访问权限。</translation></message>
    <message id="MultitenantHubLogoutNeeded"><translation>中心服务器已更改为支持多个环境。您需要退出登录并重新登录。</translation></message>
    <message id="SslPolicyErrors"><translation>无法与服务器建立安全连接。如果启用了 SSL 检查，请对所需服务停用该检查。&#13;&#10;&#13;&#10;不受信任的根证书名称：{0}</translation></message>
    <message id="NoConnectionErrorMessage"><translation>抱歉，服务器似乎出现了问题。请稍后重试。&#13;&#10;如果问题仍然存在，请联系我们的支持人员。</translation></message>
    <message id="CorrectTimeOnDevice"><translation>您设备上的系统时间可能设置不正确。请更正时间或开启自动设置时间。</translation></message>
    <message id="Unknown_Error"><translation>发生意外错误</translation></message>
    <message id="BackendDoesNotSupportTambrel"><translation>所选后端尚未完全配置为支持 TAMBREL。</translation></message>
    <message id="UserChangedOnRestoreRefresh"><translation>目前无法使用其他用户登录。请使用 {0} 登录。</translation></message>
    <message id="ReloginHeader"><translation>身份验证已过期</translation></message>
    <message id="ReloginDescription"><translation>请使用上次的登录信息（{0}）重新登录</translation></message>
    <message id="Relogin"><translation>重新登录</translation></message>
    <message id="InfrastructureChange"><translation>基础架构变更</translation></message>
    <message id="SignInReturnToApplication"><translation>登录将在 Tambrel 中继续。您可以关闭此页面。</translation></message>
    <message id="SignInWithoutRefreshToken"><translation>登录服务未提供持久登录：每次启动 Tambrel 时都需要重新登录。管理员可以为 Tambrel 启用刷新令牌。</translation></message>
    <message id="SignInRefused_AccessDenied"><translation>登录服务拒绝了此账户的访问。请询问管理员该账户是否可以使用 Tambrel。</translation></message>
    <message id="SignInRefused_ServerError"><translation>登录服务自身出现错误。请稍后重试。</translation></message>
    <message id="SignInRefused_TemporarilyUnavailable"><translation>登录服务繁忙或正在维护。请几分钟后重试。</translation></message>
    <message id="SignInRefused_InvalidClient"><translation>登录服务在当前设置下不接受 Tambrel。请告知管理员。</translation></message>
    <message id="SignInRefused_LoginRequired"><translation>登录服务需要您在其页面上重新登录。请按下按钮并输入登录信息。</translation></message>
    <message id="SignInRefused_Other"><translation>登录服务拒绝了登录（“{0}”）。请告知管理员。</translation></message>
    <message id="SignInPageUnreachable_Header"><translation>无法访问登录页面</translation></message>
    <message id="SignInPageUnreachable_Text"><translation>登录服务没有响应（{0}）。请检查设备的网络连接后重试；如果连接正常，服务可能暂时不可用。</translation></message>
</context>
</TS>
