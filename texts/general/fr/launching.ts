<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="Launch_CallFailed"><translation>L&apos;appel n&apos;a pas pu être lancé.</translation></message>
    <message id="Launch_RouteFailed"><translation>L&apos;itinéraire n&apos;a pas pu être affiché sur une carte.</translation></message>
    <message id="Launch_MessageFailed"><translation>Le message n&apos;a pas pu être créé.</translation></message>
    <message id="Launch_AddressFailed"><translation>L&apos;adresse n&apos;a pas pu être ouverte.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>Impossible de créer le courriel&#10;Message d'erreur :</translation></message>
    <message id="Mail_NoApplication"><translation>Aucune application de messagerie disponible</translation></message>
</context>
</TS>
