<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="UnknownElementType"><translation>Tipo de elemento desconocido</translation></message>
    <message id="UnknownElementTypeDescription"><translation>el tipo de elemento '{0}' no es compatible</translation></message>
    <message id="UnknownModelType"><translation>Tipo de modelo desconocido</translation></message>
    <message id="UnknownModelTypeDescription"><translation>no se encontró el view model para el tipo de modelo '{0}'</translation></message>
</context>
</TS>
