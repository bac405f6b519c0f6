<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="SyncStateElementModel_GetModels_Synced"><translation>Synchronizováno</translation></message>
    <message id="SyncStateElementModel_GetModels_Pending"><translation>Čeká</translation></message>
    <message id="SyncStateElementModel_GetModels_Locked"><translation>Uzamčeno</translation></message>
    <message id="SyncStateElementModel_GetModels_Blocked"><translation>Blokováno</translation></message>
    <message id="SyncStateElementModel_GetModels_Error"><translation>Chyba</translation></message>
</context>
</TS>
