<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="SyncStateElementModel_GetModels_Synced"><translation>Synkroniserad</translation></message>
    <message id="SyncStateElementModel_GetModels_Pending"><translation>Väntar</translation></message>
    <message id="SyncStateElementModel_GetModels_Locked"><translation>Låst</translation></message>
    <message id="SyncStateElementModel_GetModels_Blocked"><translation>Blockerad</translation></message>
    <message id="SyncStateElementModel_GetModels_Error"><translation>Fel</translation></message>
</context>
</TS>
