<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="ValidationFunctionBroken"><translation>Problème de configuration. Veuillez contacter votre administrateur.</translation></message>
</context>
</TS>
