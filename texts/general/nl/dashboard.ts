<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="Dashboard_Title"><translation>Systeem</translation></message>
    <message id="DashboardModel_Greeting"><translation>Vandaag is het {0:dddd} {0:d MMMM}{1}</translation></message>
    <message id="DashboardModel_Greeting_Morning"><translation>Goedemorgen</translation></message>
    <message id="DashboardModel_Greeting_Afternoon"><translation>Goedemiddag</translation></message>
    <message id="DashboardModel_Greeting_Evening"><translation>Goedenavond</translation></message>
    <message id="Dashboard_Pending"><translation>Wijzigingen in behandeling</translation></message>
    <message id="DashboardModel_Sync"><translation>Volgende synchronisatie {0}</translation></message>
    <message id="Dashboard_Syncing"><translation>Synchroniseren...</translation></message>
    <message id="Dashboard_Sync"><translation>Nu synchroniseren</translation></message>
    <message id="Dashboard_LastSuccess_Sync"><translation>Laatst geslaagd&#13;&#10;{0}</translation></message>
    <message id="Dashboard_Today"><translation>Vandaag</translation></message>
    <message id="DashboardModel_ReportedToSupport"><translation>Gemeld&#13;&#10;bij support</translation></message>
    <message id="DashboardModel_Sync_Issues"><translation>Synchronisatiefouten</translation></message>
    <message id="DashboardModel_Downloads"><translation>Downloads</translation></message>
    <message id="DashboardModel_Uploads"><translation>Uploads</translation></message>
    <message id="Dashboard_Pending_Attachments"><translation>In behandeling</translation></message>
    <message id="DashboardModel_Transfer_Message"><translation>Nog {0}&#13;&#10;over te dragen</translation></message>
    <message id="Dashboard_UnstorableHubValue"><translation>De synchronisatie stopt bij een waarde van de hub die dit apparaat niet kan opslaan: {0} Vraag het kantoor om die te corrigeren.</translation></message>
    <message id="Dashboard_StorageFull"><translation>De opslag van het apparaat is vol. Maak ruimte vrij zodat de synchronisatie kan doorgaan.</translation></message>
    <message id="Dashboard_StorageShort"><translation>Het apparaat heeft bijna geen opslag meer: bestanden die voor offline gebruik zijn bewaard, worden verwijderd. Maak ruimte vrij om ze op het apparaat te houden.</translation></message>
</context>
</TS>
