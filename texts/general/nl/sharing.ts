<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="Share_Message"><translation>Hoe wilt u dit bestand doorgeven?</translation></message>
    <message id="Share_Mail"><translation>Per e-mail verzenden</translation></message>
    <message id="Share_OpenWith"><translation>Openen met…</translation></message>
    <message id="Share_SaveCopy"><translation>Kopie opslaan…</translation></message>
    <message id="Share_Failed"><translation>Het bestand kon niet worden gedeeld.</translation></message>
    <message id="Share_NotOffered"><translation>Deze desktop biedt deze manier van delen niet aan.</translation></message>
</context>
</TS>
