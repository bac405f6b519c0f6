<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="ContactElementModel_Update_Call"><translation>Ring</translation></message>
    <message id="ContactElementModel_Update_Message"><translation>Meddelande</translation></message>
    <message id="ContactElementModel_Update_Route"><translation>Rutt</translation></message>
</context>
</TS>
