<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="Previous"><translation>Précédent</translation></message>
    <message id="Next"><translation>Suivant</translation></message>
    <message id="Navigation"><translation>Navigation</translation></message>
</context>
</TS>
