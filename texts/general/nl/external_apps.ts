<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="OpenAddress_NoApplication"><translation>Geen toepassing op deze computer kon dit openen.</translation></message>
</context>
</TS>
