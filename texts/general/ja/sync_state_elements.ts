<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="SyncStateElementModel_GetModels_Synced"><translation>同期済み</translation></message>
    <message id="SyncStateElementModel_GetModels_Pending"><translation>保留中</translation></message>
    <message id="SyncStateElementModel_GetModels_Locked"><translation>ロック中</translation></message>
    <message id="SyncStateElementModel_GetModels_Blocked"><translation>ブロック中</translation></message>
    <message id="SyncStateElementModel_GetModels_Error"><translation>エラー</translation></message>
</context>
</TS>
