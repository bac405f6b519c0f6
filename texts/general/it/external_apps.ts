<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="OpenAddress_NoApplication"><translation>Nessuna applicazione di questo computer è riuscita ad aprirlo.</translation></message>
</context>
</TS>
