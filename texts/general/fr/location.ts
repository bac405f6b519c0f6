<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="Alert_GotIt"><translation>J&apos;ai compris</translation></message>
    <message id="PermissionRequest"><translation>Demande d&apos;autorisation</translation></message>
</context>
</TS>
