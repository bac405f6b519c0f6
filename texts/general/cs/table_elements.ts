<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="DataTables_ErrorCell"><translation>Chyba</translation></message>
    <message id="DataTable_SelectedRows"><translation>{0} z {1}</translation></message>
    <message id="DataTable_PreviousPage"><translation>Předchozí stránka</translation></message>
    <message id="DataTable_NextPage"><translation>Další stránka</translation></message>
</context>
</TS>
