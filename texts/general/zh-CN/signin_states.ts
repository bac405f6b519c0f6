<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="LoginNoConnectionMessage"><translation>无法连接到服务器</translation></message>
    <message id="LoginGenericErrorMessage"><translation>无法连接到服务器。请检查您的网络连接。&#13;&#10;如果问题仍然存在，请联系我们的支持人员。</translation></message>
    <message id="Retry"><translation>重试</translation></message>
    <message id="Login_OldData_Title"><translation>需要执行操作</translation></message>
    <message id="FatalErrorState_Header"><translation>意外错误</translation></message>
    <message id="FatalErrorState_Description"><translation>发生意外错误。</translation></message>
    <message id="SignIn_AuthServerAddressUnusable"><translation>{0} 提供的登录服务地址无法使用："{1}"。请联系管理员更正。</translation></message>
    <message id="SignIn_AuthServerAddressMissing"><translation>未设置登录服务地址：缺少 {0}。请联系管理员进行设置。</translation></message>
    <message id="SignIn_SecureStoreUnusable"><translation>无法使用保存已登录用户的存储。{0}</translation></message>
    <message id="Logout"><translation>退出登录</translation></message>
    <message id="LoggedInUserInfo_Offline_Dialog_Text"><translation>您当前处于离线状态，或服务器不可用。如果退出登录，在您恢复在线或服务器重新可用之前，将无法再次登录。</translation></message>
</context>
</TS>
