<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="CustomizingVersionTitle"><translation>Inhaltsversion:</translation></message>
    <message id="CustomizingInitializationError"><translation>Fehler bei der Initialisierung des Customizings</translation></message>
</context>
</TS>
