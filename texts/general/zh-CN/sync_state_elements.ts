<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="SyncStateElementModel_GetModels_Synced"><translation>已同步</translation></message>
    <message id="SyncStateElementModel_GetModels_Pending"><translation>待处理</translation></message>
    <message id="SyncStateElementModel_GetModels_Locked"><translation>已锁定</translation></message>
    <message id="SyncStateElementModel_GetModels_Blocked"><translation>已阻止</translation></message>
    <message id="SyncStateElementModel_GetModels_Error"><translation>错误</translation></message>
</context>
</TS>
