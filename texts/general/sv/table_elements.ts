<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="DataTables_ErrorCell"><translation>Fel</translation></message>
    <message id="DataTable_SelectedRows"><translation>{0} av {1}</translation></message>
    <message id="DataTable_PreviousPage"><translation>Föregående sida</translation></message>
    <message id="DataTable_NextPage"><translation>Nästa sida</translation></message>
</context>
</TS>
