<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="Done"><translation>Fertig</translation></message>
    <message id="SendReportButton"><translation>Bericht senden</translation></message>
</context>
</TS>
