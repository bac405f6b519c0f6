<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="DataTables_ErrorCell"><translation>Error</translation></message>
    <message id="DataTable_SelectedRows"><translation>{0} de {1}</translation></message>
    <message id="DataTable_PreviousPage"><translation>Página anterior</translation></message>
    <message id="DataTable_NextPage"><translation>Página siguiente</translation></message>
</context>
</TS>
