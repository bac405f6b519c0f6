<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="ApiDurationFormat"><translation>{1}:{2}</translation></message>
    <message id="ApiDurationFormatWithDays"><translation>{0} d {1}:{2}</translation></message>
    <message id="Cancel"><translation>Annuleren</translation></message>
    <message id="ErrorDescription"><translation>Het spijt ons, maar dit heeft niet gewerkt.</translation></message>
    <message id="ErrorTitle"><translation>Er is een fout opgetreden</translation></message>
    <message id="Ok"><translation>OK</translation></message>
</context>
</TS>
