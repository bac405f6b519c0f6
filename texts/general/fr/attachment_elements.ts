<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="AttachmentNotAvailable_Message"><translation>Veuillez utiliser « Ouvrir en ligne » dans le menu</translation></message>
    <message id="AttachmentNotAvailable_Title"><translation>La pièce jointe n’est pas disponible sur cet appareil</translation></message>
</context>
</TS>
