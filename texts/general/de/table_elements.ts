<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="DataTables_ErrorCell"><translation>Fehler</translation></message>
    <message id="DataTable_SelectedRows"><translation>{0} von {1}</translation></message>
    <message id="DataTable_PreviousPage"><translation>Vorherige Seite</translation></message>
    <message id="DataTable_NextPage"><translation>Nächste Seite</translation></message>
</context>
</TS>
