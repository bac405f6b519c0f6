<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="Dashboard_Title"><translation>System</translation></message>
    <message id="DashboardModel_Greeting"><translation>Idag är det {0:dddd} den {0:d MMMM}{1}</translation></message>
    <message id="DashboardModel_Greeting_Morning"><translation>God morgon</translation></message>
    <message id="DashboardModel_Greeting_Afternoon"><translation>God eftermiddag</translation></message>
    <message id="DashboardModel_Greeting_Evening"><translation>God kväll</translation></message>
    <message id="Dashboard_Pending"><translation>Väntande ändringar</translation></message>
    <message id="DashboardModel_Sync"><translation>Nästa synkronisering {0}</translation></message>
    <message id="Dashboard_Syncing"><translation>Synkroniserar...</translation></message>
    <message id="Dashboard_Sync"><translation>Synkronisera nu</translation></message>
    <message id="Dashboard_LastSuccess_Sync"><translation>Senast lyckad&#13;&#10;{0}</translation></message>
    <message id="Dashboard_Today"><translation>Idag</translation></message>
    <message id="DashboardModel_ReportedToSupport"><translation>Rapporterat&#13;&#10;till support</translation></message>
    <message id="DashboardModel_Sync_Issues"><translation>Synkroniseringsfel</translation></message>
    <message id="DashboardModel_Downloads"><translation>Nedladdningar</translation></message>
    <message id="DashboardModel_Uploads"><translation>Uppladdningar</translation></message>
    <message id="Dashboard_Pending_Attachments"><translation>Väntar</translation></message>
    <message id="DashboardModel_Transfer_Message"><translation>{0} kvar&#13;&#10;att överföra</translation></message>
    <message id="Dashboard_UnstorableHubValue"><translation>Synkroniseringen stannar vid ett värde från hubben som den här enheten inte kan spara: {0} Be kontoret att rätta det.</translation></message>
    <message id="Dashboard_StorageFull"><translation>Enhetens lagring är full. Frigör utrymme så att synkroniseringen kan fortsätta.</translation></message>
    <message id="Dashboard_StorageShort"><translation>Enheten har ont om lagringsutrymme: filer som sparats för offlineanvändning tas bort. Frigör utrymme för att behålla dem på enheten.</translation></message>
</context>
</TS>
