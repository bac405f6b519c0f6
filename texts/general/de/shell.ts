<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="More"><translation>Mehr</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_activated"><translation>Geteilte Ansicht aktiviert</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_deactivated"><translation>Geteilte Ansicht deaktiviert</translation></message>
</context>
</TS>
