<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="Done"><translation>Fine</translation></message>
    <message id="SendReportButton"><translation>Invia report</translation></message>
</context>
</TS>
