<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="ApiDurationFormat"><translation>{1}:{2}</translation></message>
    <message id="ApiDurationFormatWithDays"><translation>{0} d {1}:{2}</translation></message>
    <message id="Cancel"><translation>Avbryt</translation></message>
    <message id="ErrorDescription"><translation>Vi beklagar, men detta fungerade inte</translation></message>
    <message id="ErrorTitle"><translation>Ett fel uppstod</translation></message>
    <message id="Ok"><translation>OK</translation></message>
</context>
</TS>
