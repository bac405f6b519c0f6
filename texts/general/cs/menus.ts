<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="ButtonClose"><translation>Zavřít</translation></message>
    <message id="ButtonOpen"><translation>Otevřít</translation></message>
    <message id="MenuEntryStillBusy"><translation>Předchozí položka nabídky je stále zaneprázdněná; tato se přesto otevře</translation></message>
    <message id="MenuItemDisabledMessage"><translation>Možnost není k dispozici</translation></message>
    <message id="PopupMenuOpenError"><translation>Při otevírání místní nabídky došlo k chybě.</translation></message>
</context>
</TS>
