<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="CalendarMonthOfYear"><translation>{0} {1}</translation></message>
    <message id="CalendarCancel"><translation>AVBRYT</translation></message>
</context>
</TS>
