<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="WizardPageFinalButton"><translation>Fermer</translation></message>
    <message id="NoContent"><translation>Aucun contenu</translation></message>
</context>
</TS>
