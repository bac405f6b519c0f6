<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="EditPageAddButton"><translation>添加</translation></message>
    <message id="EditPageAddAndBackButton"><translation>添加并返回</translation></message>
    <message id="EditPageAddMultipleButton"><translation>添加并新建</translation></message>
    <message id="EditPageSaveButton"><translation>保存</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Invalid"><translation>请更正标记的字段</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"><translation>请更正标记的字段</translation></message>
</context>
</TS>
