<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="UnknownElementType"><translation>Neznámý typ prvku</translation></message>
    <message id="UnknownElementTypeDescription"><translation>typ prvku '{0}' není podporován</translation></message>
    <message id="UnknownModelType"><translation>Neznámý typ modelu</translation></message>
    <message id="UnknownModelTypeDescription"><translation>view model pro typ modelu '{0}' nebyl nalezen</translation></message>
</context>
</TS>
