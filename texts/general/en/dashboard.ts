<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="Dashboard_Title"><translation>System</translation></message>
    <message id="DashboardModel_Greeting"><translation>Today is {0:dddd}, {0:MMMM d}{1}</translation></message>
    <message id="DashboardModel_Greeting_Morning"><translation>Good Morning</translation></message>
    <message id="DashboardModel_Greeting_Afternoon"><translation>Good Afternoon</translation></message>
    <message id="DashboardModel_Greeting_Evening"><translation>Good Evening</translation></message>
    <message id="Dashboard_Pending"><translation>Pending Changes</translation></message>
    <message id="DashboardModel_Sync"><translation>Next Sync {0}</translation></message>
    <message id="Dashboard_Syncing"><translation>Syncing...</translation></message>
    <message id="Dashboard_Sync"><translation>Sync Now</translation></message>
    <message id="Dashboard_LastSuccess_Sync"><translation>Last Successful&#13;&#10;{0}</translation></message>
    <message id="Dashboard_Today"><translation>Today</translation></message>
    <message id="DashboardModel_ReportedToSupport"><translation>Reported&#13;&#10;to support</translation></message>
    <message id="DashboardModel_Sync_Issues"><translation>Sync Errors</translation></message>
    <message id="DashboardModel_Downloads"><translation>Downloads</translation></message>
    <message id="DashboardModel_Uploads"><translation>Uploads</translation></message>
    <message id="Dashboard_Pending_Attachments"><translation>Pending</translation></message>
    <message id="DashboardModel_Transfer_Message"><translation>{0} left&#13;&#10;to transfer</translation></message>
    <message id="Dashboard_UnstorableHubValue"><translation>The synchronization stops at a value from the hub that this device cannot store: {0} Please ask the office to correct it.</translation></message>
    <message id="Dashboard_StorageFull"><translation>The device's storage is full. Free some space so that synchronization can go on.</translation></message>
    <message id="Dashboard_StorageShort"><translation>The device is short of storage: files kept for offline use are being removed. Free some space to keep them on the device.</translation></message>
</context>
</TS>
