<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="UnknownElementType"><translation>Okänd elementtyp</translation></message>
    <message id="UnknownElementTypeDescription"><translation>elementtypen '{0}' stöds inte</translation></message>
    <message id="UnknownModelType"><translation>Okänd modelltyp</translation></message>
    <message id="UnknownModelTypeDescription"><translation>vymodellen för modelltypen '{0}' hittades inte</translation></message>
</context>
</TS>
