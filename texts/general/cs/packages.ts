<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="CustomizingVersionTitle"><translation>Verze obsahu:</translation></message>
    <message id="CustomizingInitializationError"><translation>Chyba při inicializaci přizpůsobení</translation></message>
</context>
</TS>
