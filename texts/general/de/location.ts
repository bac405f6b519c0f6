<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="Alert_GotIt"><translation>Verstanden</translation></message>
    <message id="PermissionRequest"><translation>Berechtigungsanfrage</translation></message>
</context>
</TS>
