<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="UnknownElementType"><translation>Type d'élément inconnu</translation></message>
    <message id="UnknownElementTypeDescription"><translation>le type d'élément '{0}' n'est pas pris en charge</translation></message>
    <message id="UnknownModelType"><translation>Type de modèle inconnu</translation></message>
    <message id="UnknownModelTypeDescription"><translation>le view model du type de modèle '{0}' est introuvable</translation></message>
</context>
</TS>
