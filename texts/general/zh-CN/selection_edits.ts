<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="Edits_NoSelectionAssistiveText"><translation>请选择一个值</translation></message>
    <message id="NothingSelected"><translation>未选择</translation></message>
    <message id="WaterMarkText"><translation>请选择…</translation></message>
    <message id="NoOptionsAvailable"><translation>没有可用的选项</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptionsShort"><translation>所选内容已不在有效选项中，因此已被重置</translation></message>
    <message id="SingleSelectionEdit_MissingValueInOptions"><translation>“{0}”的所选内容已不在有效选项中，因此已被重置</translation></message>
</context>
</TS>
