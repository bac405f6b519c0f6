<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="Dashboard_Title"><translation>System</translation></message>
    <message id="DashboardModel_Greeting"><translation>Heute ist {0:dddd}, der {0:d. MMMM}{1}</translation></message>
    <message id="DashboardModel_Greeting_Morning"><translation>Guten Morgen</translation></message>
    <message id="DashboardModel_Greeting_Afternoon"><translation>Guten Tag</translation></message>
    <message id="DashboardModel_Greeting_Evening"><translation>Guten Abend</translation></message>
    <message id="Dashboard_Pending"><translation>Ausstehende Änderungen</translation></message>
    <message id="DashboardModel_Sync"><translation>Nächste Synchronisierung {0}</translation></message>
    <message id="Dashboard_Syncing"><translation>Synchronisiere...</translation></message>
    <message id="Dashboard_Sync"><translation>Jetzt synchronisieren</translation></message>
    <message id="Dashboard_LastSuccess_Sync"><translation>Zuletzt erfolgreich&#13;&#10;{0}</translation></message>
    <message id="Dashboard_Today"><translation>Heute</translation></message>
    <message id="DashboardModel_ReportedToSupport"><translation>An den Support&#13;&#10;gemeldet</translation></message>
    <message id="DashboardModel_Sync_Issues"><translation>Synchronisierungsfehler</translation></message>
    <message id="DashboardModel_Downloads"><translation>Downloads</translation></message>
    <message id="DashboardModel_Uploads"><translation>Uploads</translation></message>
    <message id="Dashboard_Pending_Attachments"><translation>Ausstehend</translation></message>
    <message id="DashboardModel_Transfer_Message"><translation>Noch {0}&#13;&#10;zu übertragen</translation></message>
    <message id="Dashboard_UnstorableHubValue"><translation>Die Synchronisierung hält bei einem Wert vom Hub an, den dieses Gerät nicht speichern kann: {0} Bitte das Büro, ihn zu korrigieren.</translation></message>
    <message id="Dashboard_StorageFull"><translation>Der Speicher des Geräts ist voll. Geben Sie Speicherplatz frei, damit die Synchronisierung fortfahren kann.</translation></message>
    <message id="Dashboard_StorageShort"><translation>Auf dem Gerät ist kaum noch Speicher frei: Für die Offline-Nutzung gespeicherte Dateien werden entfernt. Geben Sie Speicherplatz frei, damit sie auf dem Gerät bleiben.</translation></message>
</context>
</TS>
