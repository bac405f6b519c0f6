<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="UnknownFileType"><translation>sconosciuto</translation></message>
</context>
</TS>
