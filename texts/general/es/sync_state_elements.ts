<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="SyncStateElementModel_GetModels_Synced"><translation>Sincronizado</translation></message>
    <message id="SyncStateElementModel_GetModels_Pending"><translation>Pendiente</translation></message>
    <message id="SyncStateElementModel_GetModels_Locked"><translation>Bloqueado</translation></message>
    <message id="SyncStateElementModel_GetModels_Blocked"><translation>Detenido</translation></message>
    <message id="SyncStateElementModel_GetModels_Error"><translation>Error</translation></message>
</context>
</TS>
