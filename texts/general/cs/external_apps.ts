<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="OpenAddress_NoApplication"><translation>Žádná aplikace v tomto počítači to nemohla otevřít.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>E-mail se nepodařilo vytvořit&#10;Chybová zpráva:</translation></message>
    <message id="Mail_NoApplication"><translation>Poštovní aplikace není k dispozici</translation></message>
</context>
</TS>
