<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="OpenAddress_NoApplication"><translation>Keine Anwendung auf diesem Computer konnte das öffnen.</translation></message>
</context>
</TS>
