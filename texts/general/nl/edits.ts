<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="ValidationFunctionBroken"><translation>Configuratieprobleem. Neem contact op met uw beheerder.</translation></message>
</context>
</TS>
