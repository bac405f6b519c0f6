<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="UnknownElementType"><translation>Unbekannter Elementtyp</translation></message>
    <message id="UnknownElementTypeDescription"><translation>der Elementtyp '{0}' wird nicht unterstützt</translation></message>
    <message id="UnknownModelType"><translation>Unbekannter Modelltyp</translation></message>
    <message id="UnknownModelTypeDescription"><translation>das View-Model für den Modelltyp '{0}' wurde nicht gefunden</translation></message>
</context>
</TS>
