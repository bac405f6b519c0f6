<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="SyncStateElementModel_GetModels_Synced"><translation>Synchronisiert</translation></message>
    <message id="SyncStateElementModel_GetModels_Pending"><translation>Ausstehend</translation></message>
    <message id="SyncStateElementModel_GetModels_Locked"><translation>Gesperrt</translation></message>
    <message id="SyncStateElementModel_GetModels_Blocked"><translation>Blockiert</translation></message>
    <message id="SyncStateElementModel_GetModels_Error"><translation>Fehler</translation></message>
</context>
</TS>
