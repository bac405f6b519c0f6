<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="CharMaxCountExceeded"><translation>已超过最大字符数</translation></message>
</context>
</TS>
