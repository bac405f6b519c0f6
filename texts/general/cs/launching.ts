<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="Launch_CallFailed"><translation>Hovor se nepodařilo zahájit.</translation></message>
    <message id="Launch_RouteFailed"><translation>Trasu se nepodařilo zobrazit na mapě.</translation></message>
    <message id="Launch_MessageFailed"><translation>Zprávu se nepodařilo vytvořit.</translation></message>
    <message id="Launch_AddressFailed"><translation>Adresu se nepodařilo otevřít.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>E-mail se nepodařilo vytvořit&#10;Chybová zpráva:</translation></message>
    <message id="Mail_NoApplication"><translation>Poštovní aplikace není k dispozici</translation></message>
</context>
</TS>
