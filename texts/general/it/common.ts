<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="ApiDurationFormat"><translation>{1}:{2}</translation></message>
    <message id="ApiDurationFormatWithDays"><translation>{0} g {1}:{2}</translation></message>
    <message id="Cancel"><translation>Annulla</translation></message>
    <message id="ErrorDescription"><translation>Siamo spiacenti ma non ha funzionato.</translation></message>
    <message id="ErrorTitle"><translation>Si è verificato un errore</translation></message>
    <message id="Ok"><translation>OK</translation></message>
</context>
</TS>
