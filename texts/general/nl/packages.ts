<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="CustomizingVersionTitle"><translation>Inhoudsversie:</translation></message>
    <message id="CustomizingInitializationError"><translation>Fout bij het initialiseren van de aanpassing</translation></message>
</context>
</TS>
