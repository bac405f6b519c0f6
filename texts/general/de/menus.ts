<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="ButtonClose"><translation>Schließen</translation></message>
    <message id="ButtonOpen"><translation>Öffnen</translation></message>
    <message id="MenuEntryStillBusy"><translation>Der zuvor gewählte Menüeintrag ist noch beschäftigt; dieser wird trotzdem geöffnet</translation></message>
    <message id="MenuItemDisabledMessage"><translation>Option nicht verfügbar</translation></message>
    <message id="PopupMenuOpenError"><translation>Beim Öffnen des Popup-Menüs ist ein Fehler aufgetreten.</translation></message>
</context>
</TS>
