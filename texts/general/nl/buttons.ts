<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="Done"><translation>Gereed</translation></message>
    <message id="SendReportButton"><translation>Rapport verzenden</translation></message>
</context>
</TS>
