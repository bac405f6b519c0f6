<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="DataTables_ErrorCell"><translation>Erreur</translation></message>
    <message id="DataTable_SelectedRows"><translation>{0} sur {1}</translation></message>
    <message id="DataTable_PreviousPage"><translation>Page précédente</translation></message>
    <message id="DataTable_NextPage"><translation>Page suivante</translation></message>
</context>
</TS>
