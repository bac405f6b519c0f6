<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="Alert_GotIt"><translation>Ho capito</translation></message>
    <message id="PermissionRequest"><translation>Richiesta di autorizzazione</translation></message>
</context>
</TS>
