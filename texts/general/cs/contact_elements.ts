<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="ContactElementModel_Update_Call"><translation>Volat</translation></message>
    <message id="ContactElementModel_Update_Message"><translation>Zpráva</translation></message>
    <message id="ContactElementModel_Update_Route"><translation>Trasa</translation></message>
</context>
</TS>
