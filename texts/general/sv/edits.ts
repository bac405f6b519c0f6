<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="ValidationFunctionBroken"><translation>Konfigurationsproblem. Kontakta din administratör.</translation></message>
</context>
</TS>
