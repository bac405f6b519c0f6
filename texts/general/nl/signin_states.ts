<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="LoginNoConnectionMessage"><translation>Geen verbinding met de server</translation></message>
    <message id="LoginGenericErrorMessage"><translation>De server is niet bereikbaar. Controleer uw internetverbinding.&#13;&#10;Neem contact op met onze support als het probleem blijft bestaan.</translation></message>
    <message id="Retry"><translation>Opnieuw proberen</translation></message>
    <message id="Login_OldData_Title"><translation>Actie vereist</translation></message>
    <message id="FatalErrorState_Header"><translation>Onverwachte fout</translation></message>
    <message id="FatalErrorState_Description"><translation>Er is een onverwachte fout opgetreden.</translation></message>
    <message id="SignIn_AuthServerAddressUnusable"><translation>Het adres van de aanmeldservice uit {0} is onbruikbaar: "{1}". Vraag uw beheerder het te corrigeren.</translation></message>
    <message id="SignIn_AuthServerAddressMissing"><translation>Er is geen adres van de aanmeldservice ingesteld: {0} ontbreekt. Vraag uw beheerder het in te stellen.</translation></message>
    <message id="SignIn_SecureStoreUnusable"><translation>De opslag van de aangemelde gebruiker is onbruikbaar. {0}</translation></message>
    <message id="Logout"><translation>Afmelden</translation></message>
    <message id="LoggedInUserInfo_Offline_Dialog_Text"><translation>U bent offline of de server is niet beschikbaar. Als u zich afmeldt, kunt u zich pas weer aanmelden als u online bent of de server weer beschikbaar is.</translation></message>
</context>
</TS>
