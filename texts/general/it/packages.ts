<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="CustomizingVersionTitle"><translation>Versione dei contenuti:</translation></message>
    <message id="CustomizingInitializationError"><translation>Errore di inizializzazione della personalizzazione</translation></message>
</context>
</TS>
