<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="OpenAddress_NoApplication"><translation>Geen toepassing op deze computer kon dit openen.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>De e-mail kon niet worden gemaakt&#10;Foutmelding:</translation></message>
    <message id="Mail_NoApplication"><translation>Geen e-mailtoepassing beschikbaar</translation></message>
</context>
</TS>
