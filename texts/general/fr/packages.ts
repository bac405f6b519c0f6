<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="CustomizingVersionTitle"><translation>Version du contenu :</translation></message>
    <message id="CustomizingInitializationError"><translation>Erreur d'initialisation de la personnalisation</translation></message>
</context>
</TS>
