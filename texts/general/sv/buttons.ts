<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="Done"><translation>Klar</translation></message>
    <message id="SendReportButton"><translation>Skicka rapport</translation></message>
</context>
</TS>
