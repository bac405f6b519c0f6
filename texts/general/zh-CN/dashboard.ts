<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="Dashboard_Title"><translation>系统</translation></message>
    <message id="DashboardModel_Greeting"><translation>今天是{0:M月d日} {0:dddd}{1}</translation></message>
    <message id="DashboardModel_Greeting_Morning"><translation>早上好</translation></message>
    <message id="DashboardModel_Greeting_Afternoon"><translation>下午好</translation></message>
    <message id="DashboardModel_Greeting_Evening"><translation>晚上好</translation></message>
    <message id="Dashboard_Pending"><translation>待处理的更改</translation></message>
    <message id="DashboardModel_Sync"><translation>下次同步 {0}</translation></message>
    <message id="Dashboard_Syncing"><translation>正在同步...</translation></message>
    <message id="Dashboard_Sync"><translation>立即同步</translation></message>
    <message id="Dashboard_LastSuccess_Sync"><translation>上次成功&#13;&#10;{0}</translation></message>
    <message id="Dashboard_Today"><translation>今天</translation></message>
    <message id="DashboardModel_ReportedToSupport"><translation>已报告&#13;&#10;给支持部门</translation></message>
    <message id="DashboardModel_Sync_Issues"><translation>同步错误</translation></message>
    <message id="DashboardModel_Downloads"><translation>下载</translation></message>
    <message id="DashboardModel_Uploads"><translation>上传</translation></message>
    <message id="Dashboard_Pending_Attachments"><translation>待处理</translation></message>
    <message id="DashboardModel_Transfer_Message"><translation>剩余 {0}&#13;&#10;待传输</translation></message>
    <message id="Dashboard_UnstorableHubValue"><translation>同步在一个本设备无法保存的中心值处停止：{0} 请联系办公室更正。</translation></message>
    <message id="Dashboard_StorageFull"><translation>设备存储空间已满。请释放一些空间，以便同步继续进行。</translation></message>
    <message id="Dashboard_StorageShort"><translation>设备存储空间不足：为离线使用而保存的文件正在被删除。请释放一些空间，以便将它们保留在设备上。</translation></message>
</context>
</TS>
