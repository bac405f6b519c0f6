<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="UnknownElementType"><translation>Onbekend elementtype</translation></message>
    <message id="UnknownElementTypeDescription"><translation>het elementtype '{0}' wordt niet ondersteund</translation></message>
    <message id="UnknownModelType"><translation>Onbekend modeltype</translation></message>
    <message id="UnknownModelTypeDescription"><translation>het viewmodel voor modeltype '{0}' is niet gevonden</translation></message>
</context>
</TS>
