<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="ContactElementModel_Update_Call"><translation>Appeler</translation></message>
    <message id="ContactElementModel_Update_Message"><translation>Message</translation></message>
    <message id="ContactElementModel_Update_Route"><translation>Itinéraire</translation></message>
</context>
</TS>
