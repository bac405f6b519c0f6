<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="ButtonClose"><translation>Stäng</translation></message>
    <message id="ButtonOpen"><translation>Öppna</translation></message>
    <message id="MenuEntryStillBusy"><translation>Det föregående menyalternativet är fortfarande upptaget; det här öppnas ändå</translation></message>
    <message id="MenuItemDisabledMessage"><translation>Alternativet är inte tillgängligt</translation></message>
    <message id="PopupMenuOpenError"><translation>Ett fel uppstod när popup-menyn öppnades.</translation></message>
</context>
</TS>
