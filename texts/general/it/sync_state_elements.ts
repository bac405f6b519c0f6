<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="SyncStateElementModel_GetModels_Synced"><translation>Sincronizzato</translation></message>
    <message id="SyncStateElementModel_GetModels_Pending"><translation>In attesa</translation></message>
    <message id="SyncStateElementModel_GetModels_Locked"><translation>Bloccato</translation></message>
    <message id="SyncStateElementModel_GetModels_Blocked"><translation>Fermato</translation></message>
    <message id="SyncStateElementModel_GetModels_Error"><translation>Errore</translation></message>
</context>
</TS>
