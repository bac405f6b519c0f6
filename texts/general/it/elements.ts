<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="UnknownElementType"><translation>Tipo di elemento sconosciuto</translation></message>
    <message id="UnknownElementTypeDescription"><translation>il tipo di elemento '{0}' non è supportato</translation></message>
    <message id="UnknownModelType"><translation>Tipo di modello sconosciuto</translation></message>
    <message id="UnknownModelTypeDescription"><translation>il view model per il tipo di modello '{0}' non è stato trovato</translation></message>
</context>
</TS>
