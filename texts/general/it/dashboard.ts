<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="Dashboard_Title"><translation>Sistema</translation></message>
    <message id="DashboardModel_Greeting"><translation>Oggi è {0:dddd} {0:d MMMM}{1}</translation></message>
    <message id="DashboardModel_Greeting_Morning"><translation>Buongiorno</translation></message>
    <message id="DashboardModel_Greeting_Afternoon"><translation>Buon pomeriggio</translation></message>
    <message id="DashboardModel_Greeting_Evening"><translation>Buonasera</translation></message>
    <message id="Dashboard_Pending"><translation>Modifiche in sospeso</translation></message>
    <message id="DashboardModel_Sync"><translation>Prossima sincronizzazione {0}</translation></message>
    <message id="Dashboard_Syncing"><translation>Sincronizzazione...</translation></message>
    <message id="Dashboard_Sync"><translation>Sincronizza ora</translation></message>
    <message id="Dashboard_LastSuccess_Sync"><translation>Ultima riuscita&#13;&#10;{0}</translation></message>
    <message id="Dashboard_Today"><translation>Oggi</translation></message>
    <message id="DashboardModel_ReportedToSupport"><translation>Segnalato&#13;&#10;all'assistenza</translation></message>
    <message id="DashboardModel_Sync_Issues"><translation>Errori di sincronizzazione</translation></message>
    <message id="DashboardModel_Downloads"><translation>Download</translation></message>
    <message id="DashboardModel_Uploads"><translation>Caricamenti</translation></message>
    <message id="Dashboard_Pending_Attachments"><translation>In sospeso</translation></message>
    <message id="DashboardModel_Transfer_Message"><translation>{0} ancora&#13;&#10;da trasferire</translation></message>
    <message id="Dashboard_UnstorableHubValue"><translation>La sincronizzazione si ferma su un valore dell'hub che questo dispositivo non può salvare: {0} Chiedi all'ufficio di correggerlo.</translation></message>
    <message id="Dashboard_StorageFull"><translation>La memoria del dispositivo è piena. Libera spazio perché la sincronizzazione possa continuare.</translation></message>
    <message id="Dashboard_StorageShort"><translation>La memoria del dispositivo sta per esaurirsi: i file conservati per l'uso offline vengono rimossi. Libera spazio per mantenerli sul dispositivo.</translation></message>
</context>
</TS>
