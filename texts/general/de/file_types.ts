<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="UnknownFileType"><translation>unbekannt</translation></message>
</context>
</TS>
