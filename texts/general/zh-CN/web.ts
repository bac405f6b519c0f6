<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="OpenPDFError"><translation>打开此 PDF 文件时出错。</translation></message>
    <message id="OpenFileError"><translation>打开此文件时出错。</translation></message>
</context>
</TS>
