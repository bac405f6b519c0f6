<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="Done"><translation>Done</translation></message>
    <message id="SendReportButton"><translation>Send Report</translation></message>
</context>
</TS>
