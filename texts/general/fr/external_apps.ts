<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="OpenAddress_NoApplication"><translation>Aucune application de cet ordinateur n&apos;a pu ouvrir cet élément.</translation></message>
</context>
</TS>
