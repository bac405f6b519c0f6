<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="Done"><translation>Hotovo</translation></message>
    <message id="SendReportButton"><translation>Odeslat hlášení</translation></message>
</context>
</TS>
