<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="ApiDurationFormat"><translation>{1}:{2}</translation></message>
    <message id="ApiDurationFormatWithDays"><translation>{0}d {1}:{2}</translation></message>
    <message id="Cancel"><translation>Cancel</translation></message>
    <message id="ErrorDescription"><translation>We're sorry, but this didn't work</translation></message>
    <message id="ErrorTitle"><translation>An Error Occurred</translation></message>
    <message id="Ok"><translation>OK</translation></message>
</context>
</TS>
