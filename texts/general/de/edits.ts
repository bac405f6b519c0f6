<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="ValidationFunctionBroken"><translation>Konfigurationsproblem. Bitte wenden Sie sich an Ihren Administrator.</translation></message>
</context>
</TS>
