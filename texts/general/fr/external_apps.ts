<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="OpenAddress_NoApplication"><translation>Aucune application de cet ordinateur n&apos;a pu ouvrir cet élément.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>Impossible de créer le courriel&#10;Message d'erreur :</translation></message>
    <message id="Mail_NoApplication"><translation>Aucune application de messagerie disponible</translation></message>
</context>
</TS>
