<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="ContactElementModel_Update_Call"><translation>Bellen</translation></message>
    <message id="ContactElementModel_Update_Message"><translation>Bericht</translation></message>
    <message id="ContactElementModel_Update_Route"><translation>Route</translation></message>
</context>
</TS>
