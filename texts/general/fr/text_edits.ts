<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="CharMaxCountExceeded"><translation>Nombre maximal de caractères dépassé</translation></message>
</context>
</TS>
