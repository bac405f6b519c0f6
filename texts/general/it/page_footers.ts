<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="Previous"><translation>Precedente</translation></message>
    <message id="Next"><translation>Successivo</translation></message>
    <message id="Navigation"><translation>Navigazione</translation></message>
</context>
</TS>
