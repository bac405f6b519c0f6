<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="ButtonClose"><translation>Fermer</translation></message>
    <message id="ButtonOpen"><translation>Ouvrir</translation></message>
    <message id="MenuEntryStillBusy"><translation>L'entrée de menu précédente est encore occupée ; celle-ci s'ouvre quand même</translation></message>
    <message id="MenuItemDisabledMessage"><translation>Option non disponible</translation></message>
    <message id="PopupMenuOpenError"><translation>Une erreur s'est produite lors de l'ouverture du menu contextuel.</translation></message>
</context>
</TS>
