<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="EditPageAddButton"><translation>追加</translation></message>
    <message id="EditPageAddAndBackButton"><translation>追加して戻る</translation></message>
    <message id="EditPageAddMultipleButton"><translation>追加して新規</translation></message>
    <message id="EditPageSaveButton"><translation>保存</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Invalid"><translation>マークされた項目を修正してください</translation></message>
    <message id="EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"><translation>マークされた項目を修正してください</translation></message>
</context>
</TS>
