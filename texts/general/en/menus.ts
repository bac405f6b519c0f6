<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="ButtonClose"><translation>Close</translation></message>
    <message id="ButtonOpen"><translation>Open</translation></message>
    <message id="MenuEntryStillBusy"><translation>The previous menu entry is still busy; this one opens anyway</translation></message>
    <message id="MenuItemDisabledMessage"><translation>Option Not Available</translation></message>
    <message id="PopupMenuOpenError"><translation>Error occurred while opening popup menu.</translation></message>
</context>
</TS>
