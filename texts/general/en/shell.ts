<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="More"><translation>More</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_activated"><translation>Split-view activated</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_deactivated"><translation>Split-view deactivated</translation></message>
</context>
</TS>
