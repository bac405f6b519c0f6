<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="Previous"><translation>Vorige</translation></message>
    <message id="Next"><translation>Volgende</translation></message>
    <message id="Navigation"><translation>Navigatie</translation></message>
</context>
</TS>
