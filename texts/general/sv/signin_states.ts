<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="LoginNoConnectionMessage"><translation>Ingen anslutning till servern</translation></message>
    <message id="LoginGenericErrorMessage"><translation>Det går inte att nå servern. Kontrollera din internetanslutning.&#13;&#10;Om problemet kvarstår kontaktar du vår support.</translation></message>
    <message id="Retry"><translation>Försök igen</translation></message>
    <message id="Login_OldData_Title"><translation>Åtgärd krävs</translation></message>
    <message id="FatalErrorState_Header"><translation>Oväntat fel</translation></message>
    <message id="FatalErrorState_Description"><translation>Ett oväntat fel uppstod.</translation></message>
    <message id="SignIn_AuthServerAddressUnusable"><translation>Adressen till inloggningstjänsten i {0} kan inte användas: "{1}". Be din administratör att rätta den.</translation></message>
    <message id="SignIn_AuthServerAddressMissing"><translation>Ingen adress till inloggningstjänsten är angiven: {0} saknas. Be din administratör att ange den.</translation></message>
    <message id="SignIn_SecureStoreUnusable"><translation>Lagret som håller den inloggade användaren kan inte användas. {0}</translation></message>
    <message id="Logout"><translation>Logga ut</translation></message>
    <message id="LoggedInUserInfo_Offline_Dialog_Text"><translation>Du är offline eller så är servern inte tillgänglig. Om du loggar ut kan du inte logga in igen förrän du är online eller servern är tillgänglig igen.</translation></message>
</context>
</TS>
