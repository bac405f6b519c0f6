<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="LoginTitle"><translation>Bienvenue !</translation></message>
    <message id="LoginButtonPrefix"><translation>Se connecter avec</translation></message>
    <message id="EnvironmentSelectionGreetingTitle"><translation>Bienvenue, {0} !</translation></message>
    <message id="EnvironmentSelectionSubtitle"><translation>Sélectionnez un environnement</translation></message>
    <message id="WaitingForLogin"><translation>En attente de la connexion dans une autre fenêtre.</translation></message>
    <message id="Back"><translation>Retour</translation></message>
</context>
</TS>
