<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="OpenAddress_NoApplication"><translation>Nessuna applicazione di questo computer è riuscita ad aprirlo.</translation></message>
    <message id="Mail_CouldNotBeCreated"><translation>Impossibile creare l'e-mail&#10;Messaggio di errore:</translation></message>
    <message id="Mail_NoApplication"><translation>Nessuna applicazione di posta disponibile</translation></message>
</context>
</TS>
