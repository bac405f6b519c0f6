<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="Share_Message"><translation>Jak chcete tento soubor předat?</translation></message>
    <message id="Share_Mail"><translation>Odeslat e-mailem</translation></message>
    <message id="Share_OpenWith"><translation>Otevřít pomocí…</translation></message>
    <message id="Share_SaveCopy"><translation>Uložit kopii…</translation></message>
    <message id="Share_Failed"><translation>Soubor se nepodařilo sdílet.</translation></message>
    <message id="Share_NotOffered"><translation>Tato plocha takový způsob sdílení nenabízí.</translation></message>
</context>
</TS>
