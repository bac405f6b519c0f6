<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="SyncStateElementModel_GetModels_Synced"><translation>Synchronisé</translation></message>
    <message id="SyncStateElementModel_GetModels_Pending"><translation>En attente</translation></message>
    <message id="SyncStateElementModel_GetModels_Locked"><translation>Verrouillé</translation></message>
    <message id="SyncStateElementModel_GetModels_Blocked"><translation>Bloqué</translation></message>
    <message id="SyncStateElementModel_GetModels_Error"><translation>Erreur</translation></message>
</context>
</TS>
