<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="Launch_CallFailed"><translation>Het gesprek kon niet worden gestart.</translation></message>
    <message id="Launch_RouteFailed"><translation>De route kon niet op een kaart worden getoond.</translation></message>
    <message id="Launch_MessageFailed"><translation>Het bericht kon niet worden gemaakt.</translation></message>
    <message id="Launch_AddressFailed"><translation>Het adres kon niet worden geopend.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>De e-mail kon niet worden gemaakt&#10;Foutmelding:</translation></message>
    <message id="Mail_NoApplication"><translation>Geen e-mailtoepassing beschikbaar</translation></message>
</context>
</TS>
