<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="DataTables_ErrorCell"><translation>Error</translation></message>
    <message id="DataTable_SelectedRows"><translation>{0} of {1}</translation></message>
    <message id="DataTable_PreviousPage"><translation>Previous page</translation></message>
    <message id="DataTable_NextPage"><translation>Next page</translation></message>
</context>
</TS>
