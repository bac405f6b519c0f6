<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="Dashboard_Title"><translation>Sistema</translation></message>
    <message id="DashboardModel_Greeting"><translation>Hoy es {0:dddd}, {0:d 'de' MMMM}{1}</translation></message>
    <message id="DashboardModel_Greeting_Morning"><translation>Buenos días</translation></message>
    <message id="DashboardModel_Greeting_Afternoon"><translation>Buenas tardes</translation></message>
    <message id="DashboardModel_Greeting_Evening"><translation>Buenas noches</translation></message>
    <message id="Dashboard_Pending"><translation>Cambios pendientes</translation></message>
    <message id="DashboardModel_Sync"><translation>Próxima sincronización {0}</translation></message>
    <message id="Dashboard_Syncing"><translation>Sincronizando...</translation></message>
    <message id="Dashboard_Sync"><translation>Sincronizar ahora</translation></message>
    <message id="Dashboard_LastSuccess_Sync"><translation>Última correcta&#13;&#10;{0}</translation></message>
    <message id="Dashboard_Today"><translation>Hoy</translation></message>
    <message id="DashboardModel_ReportedToSupport"><translation>Notificado&#13;&#10;al soporte</translation></message>
    <message id="DashboardModel_Sync_Issues"><translation>Errores de sincronización</translation></message>
    <message id="DashboardModel_Downloads"><translation>Descargas</translation></message>
    <message id="DashboardModel_Uploads"><translation>Cargas</translation></message>
    <message id="Dashboard_Pending_Attachments"><translation>Pendiente</translation></message>
    <message id="DashboardModel_Transfer_Message"><translation>Quedan {0}&#13;&#10;por transferir</translation></message>
    <message id="Dashboard_UnstorableHubValue"><translation>La sincronización se detiene en un valor del hub que este dispositivo no puede guardar: {0} Pida a la oficina que lo corrija.</translation></message>
    <message id="Dashboard_StorageFull"><translation>El almacenamiento del dispositivo está lleno. Libere espacio para que la sincronización pueda continuar.</translation></message>
    <message id="Dashboard_StorageShort"><translation>El dispositivo se está quedando sin almacenamiento: se están eliminando los archivos guardados para el uso sin conexión. Libere espacio para conservarlos en el dispositivo.</translation></message>
</context>
</TS>
