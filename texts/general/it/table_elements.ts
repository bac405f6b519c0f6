<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="DataTables_ErrorCell"><translation>Errore</translation></message>
    <message id="DataTable_SelectedRows"><translation>{0} di {1}</translation></message>
    <message id="DataTable_PreviousPage"><translation>Pagina precedente</translation></message>
    <message id="DataTable_NextPage"><translation>Pagina successiva</translation></message>
</context>
</TS>
