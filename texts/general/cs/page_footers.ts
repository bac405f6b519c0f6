<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="Previous"><translation>Předchozí</translation></message>
    <message id="Next"><translation>Další</translation></message>
    <message id="Navigation"><translation>Navigace</translation></message>
</context>
</TS>
