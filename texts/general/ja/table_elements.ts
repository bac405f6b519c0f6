<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="DataTables_ErrorCell"><translation>エラー</translation></message>
    <message id="DataTable_SelectedRows"><translation>{0} / {1}</translation></message>
    <message id="DataTable_PreviousPage"><translation>前のページ</translation></message>
    <message id="DataTable_NextPage"><translation>次のページ</translation></message>
</context>
</TS>
