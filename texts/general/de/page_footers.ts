<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="Previous"><translation>Zurück</translation></message>
    <message id="Next"><translation>Weiter</translation></message>
    <message id="Navigation"><translation>Navigation</translation></message>
</context>
</TS>
