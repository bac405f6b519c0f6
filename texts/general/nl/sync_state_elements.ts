<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="SyncStateElementModel_GetModels_Synced"><translation>Gesynchroniseerd</translation></message>
    <message id="SyncStateElementModel_GetModels_Pending"><translation>In behandeling</translation></message>
    <message id="SyncStateElementModel_GetModels_Locked"><translation>Vergrendeld</translation></message>
    <message id="SyncStateElementModel_GetModels_Blocked"><translation>Geblokkeerd</translation></message>
    <message id="SyncStateElementModel_GetModels_Error"><translation>Fout</translation></message>
</context>
</TS>
