<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="UnknownFileType"><translation>neznámý</translation></message>
</context>
</TS>
