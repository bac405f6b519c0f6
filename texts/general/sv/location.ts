<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="Alert_GotIt"><translation>Uppfattat</translation></message>
    <message id="PermissionRequest"><translation>Begäran om behörighet</translation></message>
</context>
</TS>
