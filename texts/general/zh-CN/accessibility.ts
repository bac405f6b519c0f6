<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="Accessible_Assistant"><translation>助手</translation></message>
    <message id="Accessible_Maximize"><translation>最大化</translation></message>
    <message id="Accessible_Minimize"><translation>最小化</translation></message>
    <message id="Accessible_Menu"><translation>菜单</translation></message>
    <message id="Accessible_Hours"><translation>小时</translation></message>
    <message id="Accessible_Minutes"><translation>分钟</translation></message>
    <message id="Accessible_DayPeriod"><translation>上午或下午</translation></message>
    <message id="Accessible_ScanBarcode"><translation>扫描条形码</translation></message>
    <message id="Accessible_WizardProgress"><translation>向导进度</translation></message>
    <message id="Accessible_ClearSearch"><translation>清除搜索</translation></message>
    <message id="Accessible_OpenInBrowser"><translation>在浏览器中打开</translation></message>
    <message id="Accessible_Increase"><translation>增加</translation></message>
    <message id="Accessible_Decrease"><translation>减少</translation></message>
    <message id="Accessible_OpenDatePicker"><translation>选择日期</translation></message>
    <message id="Accessible_OpenTimePicker"><translation>选择时间</translation></message>
    <message id="Accessible_PageContent"><translation>页面内容</translation></message>
    <message id="Accessible_Search"><translation>搜索</translation></message>
    <message id="Accessible_AttachmentOnDevice"><translation>在此设备上</translation></message>
    <message id="Accessible_AttachmentWaitingForDownload"><translation>等待下载</translation></message>
    <message id="Accessible_AttachmentWaitingForUpload"><translation>等待上传</translation></message>
    <message id="Accessible_AttachmentDownloading"><translation>正在下载</translation></message>
    <message id="Accessible_AttachmentUploading"><translation>正在上传</translation></message>
    <message id="Accessible_AttachmentFailed"><translation>传输失败</translation></message>
    <message id="Accessible_AttachmentOnServer"><translation>仅在服务器上</translation></message>
    <message id="Accessible_AttachmentUnknown"><translation>此设备上未知</translation></message>
    <message id="Accessible_ClearEntry"><translation>清除</translation></message>
    <message id="Accessible_ToggleSign"><translation>切换正负号</translation></message>
    <message id="Accessible_Tabs"><translation>选项卡</translation></message>
    <message id="Accessible_InProgress"><translation>进行中</translation></message>
    <message id="Accessible_WizardStep"><translation>第 {0} 步</translation></message>
    <message id="Accessible_SignInPage"><translation>登录页面</translation></message>
    <message id="Accessible_MoreOf"><translation>{0} 的更多选项</translation></message>
    <message id="Accessible_StateOf"><translation>{0}：{1}</translation></message>
</context>
</TS>
