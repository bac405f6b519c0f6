<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="SyncStateElementModel_GetModels_Synced"><translation>Synced</translation></message>
    <message id="SyncStateElementModel_GetModels_Pending"><translation>Pending</translation></message>
    <message id="SyncStateElementModel_GetModels_Locked"><translation>Locked</translation></message>
    <message id="SyncStateElementModel_GetModels_Blocked"><translation>Blocked</translation></message>
    <message id="SyncStateElementModel_GetModels_Error"><translation>Error</translation></message>
</context>
</TS>
