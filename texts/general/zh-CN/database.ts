<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="LoggedInUserInfo_OpenModifications_Dialog_Text"><translation>您的部分数据更改尚未传输到服务器。如果现在退出登录，这些数据将会丢失。</translation></message>
    <message id="Login_OldData_Details"><translation>应用的本地存储出现了一个罕见问题。请重新启动应用并重新登录。如果问题仍然存在，请重新安装应用后再登录。</translation></message>
</context>
</TS>
