<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="Dashboard_Title"><translation>Systém</translation></message>
    <message id="DashboardModel_Greeting"><translation>Dnes je {0:dddd}, {0:d. MMMM}{1}</translation></message>
    <message id="DashboardModel_Greeting_Morning"><translation>Dobré ráno</translation></message>
    <message id="DashboardModel_Greeting_Afternoon"><translation>Dobré odpoledne</translation></message>
    <message id="DashboardModel_Greeting_Evening"><translation>Dobrý večer</translation></message>
    <message id="Dashboard_Pending"><translation>Čekající změny</translation></message>
    <message id="DashboardModel_Sync"><translation>Další synchronizace {0}</translation></message>
    <message id="Dashboard_Syncing"><translation>Synchronizace...</translation></message>
    <message id="Dashboard_Sync"><translation>Synchronizovat</translation></message>
    <message id="Dashboard_LastSuccess_Sync"><translation>Poslední úspěšná&#13;&#10;{0}</translation></message>
    <message id="Dashboard_Today"><translation>Dnes</translation></message>
    <message id="DashboardModel_ReportedToSupport"><translation>Nahlášeno&#13;&#10;podpoře</translation></message>
    <message id="DashboardModel_Sync_Issues"><translation>Chyby synchronizace</translation></message>
    <message id="DashboardModel_Downloads"><translation>Stahování</translation></message>
    <message id="DashboardModel_Uploads"><translation>Nahrávání</translation></message>
    <message id="Dashboard_Pending_Attachments"><translation>Čeká</translation></message>
    <message id="DashboardModel_Transfer_Message"><translation>Zbývá přenést&#13;&#10;{0}</translation></message>
    <message id="Dashboard_UnstorableHubValue"><translation>Synchronizace se zastavila u hodnoty z hubu, kterou toto zařízení nemůže uložit: {0} Požádejte kancelář o opravu.</translation></message>
    <message id="Dashboard_StorageFull"><translation>Úložiště zařízení je plné. Uvolněte místo, aby mohla synchronizace pokračovat.</translation></message>
    <message id="Dashboard_StorageShort"><translation>V zařízení dochází úložiště: soubory uložené pro práci offline se odstraňují. Uvolněte místo, aby v zařízení zůstaly.</translation></message>
</context>
</TS>
