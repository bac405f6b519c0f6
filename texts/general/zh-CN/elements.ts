<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="UnknownElementType"><translation>未知的元素类型</translation></message>
    <message id="UnknownElementTypeDescription"><translation>不支持元素类型 '{0}'</translation></message>
    <message id="UnknownModelType"><translation>未知的模型类型</translation></message>
    <message id="UnknownModelTypeDescription"><translation>未找到模型类型 '{0}' 的视图模型</translation></message>
</context>
</TS>
