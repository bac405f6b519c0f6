<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="ButtonClose"><translation>Sluiten</translation></message>
    <message id="ButtonOpen"><translation>Openen</translation></message>
    <message id="MenuEntryStillBusy"><translation>Het vorige menu-item is nog bezig; dit item wordt toch geopend</translation></message>
    <message id="MenuItemDisabledMessage"><translation>Optie niet beschikbaar</translation></message>
    <message id="PopupMenuOpenError"><translation>Er is een fout opgetreden bij het openen van het pop-upmenu.</translation></message>
</context>
</TS>
