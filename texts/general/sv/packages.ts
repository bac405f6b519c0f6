<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="CustomizingVersionTitle"><translation>Innehållsversion:</translation></message>
    <message id="CustomizingInitializationError"><translation>Fel vid initiering av anpassningen</translation></message>
</context>
</TS>
