<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="Alert_GotIt"><translation>Got It</translation></message>
    <message id="PermissionRequest"><translation>Permission Request</translation></message>
</context>
</TS>
