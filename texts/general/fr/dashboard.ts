<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="Dashboard_Title"><translation>Système</translation></message>
    <message id="DashboardModel_Greeting"><translation>Nous sommes le {0:dddd} {0:d MMMM}{1}</translation></message>
    <message id="DashboardModel_Greeting_Morning"><translation>Bonjour</translation></message>
    <message id="DashboardModel_Greeting_Afternoon"><translation>Bon après-midi</translation></message>
    <message id="DashboardModel_Greeting_Evening"><translation>Bonsoir</translation></message>
    <message id="Dashboard_Pending"><translation>Modifications en attente</translation></message>
    <message id="DashboardModel_Sync"><translation>Prochaine synchronisation {0}</translation></message>
    <message id="Dashboard_Syncing"><translation>Synchronisation...</translation></message>
    <message id="Dashboard_Sync"><translation>Synchroniser</translation></message>
    <message id="Dashboard_LastSuccess_Sync"><translation>Dernière réussite&#13;&#10;{0}</translation></message>
    <message id="Dashboard_Today"><translation>Aujourd'hui</translation></message>
    <message id="DashboardModel_ReportedToSupport"><translation>Signalé&#13;&#10;au support</translation></message>
    <message id="DashboardModel_Sync_Issues"><translation>Erreurs de synchronisation</translation></message>
    <message id="DashboardModel_Downloads"><translation>Téléchargements</translation></message>
    <message id="DashboardModel_Uploads"><translation>Envois</translation></message>
    <message id="Dashboard_Pending_Attachments"><translation>En attente</translation></message>
    <message id="DashboardModel_Transfer_Message"><translation>{0} restant&#13;&#10;à transférer</translation></message>
    <message id="Dashboard_UnstorableHubValue"><translation>La synchronisation s'arrête sur une valeur du hub que cet appareil ne peut pas enregistrer : {0} Demandez au bureau de la corriger.</translation></message>
    <message id="Dashboard_StorageFull"><translation>Le stockage de l'appareil est plein. Libérez de l'espace pour que la synchronisation puisse continuer.</translation></message>
    <message id="Dashboard_StorageShort"><translation>L'appareil manque de stockage : les fichiers conservés pour une utilisation hors ligne sont supprimés. Libérez de l'espace pour les garder sur l'appareil.</translation></message>
</context>
</TS>
