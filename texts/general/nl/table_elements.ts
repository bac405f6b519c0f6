<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="DataTables_ErrorCell"><translation>Fout</translation></message>
    <message id="DataTable_SelectedRows"><translation>{0} van {1}</translation></message>
    <message id="DataTable_PreviousPage"><translation>Vorige pagina</translation></message>
    <message id="DataTable_NextPage"><translation>Volgende pagina</translation></message>
</context>
</TS>
