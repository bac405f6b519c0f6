<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="CalendarMonthOfYear"><translation>{0} de {1}</translation></message>
    <message id="CalendarCancel"><translation>CANCELAR</translation></message>
</context>
</TS>
