<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="ValidationFunctionBroken"><translation>Problém s konfigurací. Obraťte se prosím na svého správce.</translation></message>
</context>
</TS>
