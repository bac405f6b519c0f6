<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="AssistiveTextPattern"><translation>Formát zadání {0}</translation></message>
    <message id="TimeEdit_TimeRounded"><translation>Čas byl zarovnán na velikost kroku ({0} min)</translation></message>
</context>
</TS>
