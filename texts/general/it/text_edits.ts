<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="CharMaxCountExceeded"><translation>Numero massimo di caratteri superato</translation></message>
</context>
</TS>
