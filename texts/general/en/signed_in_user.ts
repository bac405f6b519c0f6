<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="LoggedInUserInfo_NotLoggedIn"><translation>Not logged in</translation></message>
    <message id="Salesforce"><translation>Salesforce</translation></message>
    <message id="Tambrel"><translation>TAMBREL</translation></message>
</context>
</TS>
