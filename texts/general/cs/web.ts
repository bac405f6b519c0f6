<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="OpenPDFError"><translation>Při otevírání tohoto souboru PDF došlo k chybě.</translation></message>
    <message id="OpenFileError"><translation>Při otevírání tohoto souboru došlo k chybě.</translation></message>
</context>
</TS>
