<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="Alert_GotIt"><translation>Rozumím</translation></message>
    <message id="PermissionRequest"><translation>Žádost o oprávnění</translation></message>
</context>
</TS>
