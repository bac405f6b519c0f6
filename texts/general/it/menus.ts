<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="ButtonClose"><translation>Chiudi</translation></message>
    <message id="ButtonOpen"><translation>Apri</translation></message>
    <message id="MenuEntryStillBusy"><translation>La voce di menu precedente è ancora occupata; questa viene aperta comunque</translation></message>
    <message id="MenuItemDisabledMessage"><translation>Opzione non disponibile</translation></message>
    <message id="PopupMenuOpenError"><translation>Si è verificato un errore durante l'apertura del menu a comparsa.</translation></message>
</context>
</TS>
