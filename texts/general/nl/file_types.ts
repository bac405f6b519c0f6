<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="UnknownFileType"><translation>onbekend</translation></message>
</context>
</TS>
