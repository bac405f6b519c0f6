<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="ValidationFunctionBroken"><translation>Problema di configurazione. Contatta il tuo amministratore.</translation></message>
</context>
</TS>
