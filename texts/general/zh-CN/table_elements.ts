<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="DataTables_ErrorCell"><translation>错误</translation></message>
    <message id="DataTable_SelectedRows"><translation>{0}，共 {1}</translation></message>
    <message id="DataTable_PreviousPage"><translation>上一页</translation></message>
    <message id="DataTable_NextPage"><translation>下一页</translation></message>
</context>
</TS>
