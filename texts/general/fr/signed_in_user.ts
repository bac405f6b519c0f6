<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="LoggedInUserInfo_NotLoggedIn"><translation>Non connecté</translation></message>
    <message id="Salesforce"><translation>Salesforce</translation></message>
    <message id="Tambrel"><translation>TAMBREL</translation></message>
</context>
</TS>
