<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="Previous"><translation>Föregående</translation></message>
    <message id="Next"><translation>Nästa</translation></message>
    <message id="Navigation"><translation>Navigering</translation></message>
</context>
</TS>
