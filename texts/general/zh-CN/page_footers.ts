<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="Previous"><translation>上一个</translation></message>
    <message id="Next"><translation>下一个</translation></message>
    <message id="Navigation"><translation>导航</translation></message>
</context>
</TS>
