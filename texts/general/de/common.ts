<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="ApiDurationFormat"><translation>{1}:{2}</translation></message>
    <message id="ApiDurationFormatWithDays"><translation>{0} T. {1}:{2}</translation></message>
    <message id="Cancel"><translation>Abbrechen</translation></message>
    <message id="ErrorDescription"><translation>Es tut uns leid, aber das hat nicht funktioniert</translation></message>
    <message id="ErrorTitle"><translation>Ein Fehler ist aufgetreten</translation></message>
    <message id="Ok"><translation>OK</translation></message>
</context>
</TS>
