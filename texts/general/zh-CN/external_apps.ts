<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="OpenAddress_NoApplication"><translation>此计算机上没有可以打开此内容的应用程序。</translation></message>
</context>
</TS>
