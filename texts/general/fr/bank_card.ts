<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="CardReader"><translation>Lecteur de carte</translation></message>
    <message id="BankCardReader_UseCardReader"><translation>Utiliser le lecteur de carte</translation></message>
    <message id="BankCardReader_UseCardReader_Instruction"><translation>Veuillez insérer la carte du client dans le lecteur ou l’approcher de la zone NFC.</translation></message>
    <message id="BankCardReader_CardReaderFailed"><translation>Échec de la lecture de la carte</translation></message>
    <message id="BankCardReader_CardReaderFailed_Instruction"><translation>Carte illisible. Veuillez la retirer, vérifier son orientation et réessayer.</translation></message>
    <message id="BankCardReader_CardReaderSuccess"><translation>Réussite</translation></message>
    <message id="BankCardReader_CardReaderSuccess_Instruction"><translation>Informations de la carte lues.</translation></message>
</context>
</TS>
