<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="ApiDurationFormat"><translation>{1}:{2}</translation></message>
    <message id="ApiDurationFormatWithDays"><translation>{0} d {1}:{2}</translation></message>
    <message id="Cancel"><translation>Zrušit</translation></message>
    <message id="ErrorDescription"><translation>Je nám líto, ale toto nefungovalo.</translation></message>
    <message id="ErrorTitle"><translation>Došlo k chybě</translation></message>
    <message id="Ok"><translation>OK</translation></message>
</context>
</TS>
