<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="Share_Message"><translation>Come vuoi inoltrare questo file?</translation></message>
    <message id="Share_Mail"><translation>Invia per e-mail</translation></message>
    <message id="Share_OpenWith"><translation>Apri con…</translation></message>
    <message id="Share_SaveCopy"><translation>Salva una copia…</translation></message>
    <message id="Share_Failed"><translation>Impossibile condividere il file.</translation></message>
    <message id="Share_NotOffered"><translation>Questo desktop non offre questo modo di condividere.</translation></message>
</context>
</TS>
