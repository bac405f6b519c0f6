<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="ContactElementModel_Update_Call"><translation>Chiama</translation></message>
    <message id="ContactElementModel_Update_Message"><translation>Messaggio</translation></message>
    <message id="ContactElementModel_Update_Route"><translation>Percorso</translation></message>
</context>
</TS>
