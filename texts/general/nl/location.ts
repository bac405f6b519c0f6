<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="Alert_GotIt"><translation>Begrepen</translation></message>
    <message id="PermissionRequest"><translation>Toestemmingsverzoek</translation></message>
</context>
</TS>
