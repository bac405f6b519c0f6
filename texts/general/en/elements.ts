<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="UnknownElementType"><translation>Unknown element type</translation></message>
    <message id="UnknownElementTypeDescription"><translation>the element type '{0}' is not supported</translation></message>
    <message id="UnknownModelType"><translation>Unknown model type</translation></message>
    <message id="UnknownModelTypeDescription"><translation>the view model for model type '{0}' was not found</translation></message>
</context>
</TS>
