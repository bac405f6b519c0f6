<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="LoggedInUserInfo_OpenModifications_Dialog_Text"><translation>Alla dina dataändringar har ännu inte överförts till servern. Om du loggar ut går dessa data förlorade.</translation></message>
    <message id="Login_OldData_Details"><translation>Ett ovanligt problem uppstod i appens lokala lagring. Starta om appen och logga in igen. Om problemet kvarstår installerar du om appen och loggar in igen.</translation></message>
</context>
</TS>
