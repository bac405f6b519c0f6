<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="Share_Message"><translation>Comment voulez-vous transmettre ce fichier ?</translation></message>
    <message id="Share_Mail"><translation>Envoyer par e-mail</translation></message>
    <message id="Share_OpenWith"><translation>Ouvrir avec…</translation></message>
    <message id="Share_SaveCopy"><translation>Enregistrer une copie…</translation></message>
    <message id="Share_Failed"><translation>Le fichier n&apos;a pas pu être partagé.</translation></message>
    <message id="Share_NotOffered"><translation>Ce bureau ne propose pas ce mode de partage.</translation></message>
</context>
</TS>
