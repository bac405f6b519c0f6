<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="LoginNoConnectionMessage"><translation>Keine Verbindung zum Server</translation></message>
    <message id="LoginGenericErrorMessage"><translation>Der Server ist nicht erreichbar. Bitte prüfen Sie Ihre Internetverbindung.&#13;&#10;Besteht das Problem weiterhin, wenden Sie sich bitte an unseren Support.</translation></message>
    <message id="Retry"><translation>Erneut versuchen</translation></message>
    <message id="Login_OldData_Title"><translation>Aktion erforderlich</translation></message>
    <message id="FatalErrorState_Header"><translation>Unerwarteter Fehler</translation></message>
    <message id="FatalErrorState_Description"><translation>Ein unerwarteter Fehler ist aufgetreten.</translation></message>
    <message id="SignIn_AuthServerAddressUnusable"><translation>Die Adresse des Anmeldedienstes aus {0} ist nicht verwendbar: "{1}". Bitte lassen Sie sie von Ihrem Administrator korrigieren.</translation></message>
    <message id="SignIn_AuthServerAddressMissing"><translation>Es ist keine Adresse des Anmeldedienstes festgelegt: {0} fehlt. Bitte lassen Sie sie von Ihrem Administrator festlegen.</translation></message>
    <message id="SignIn_SecureStoreUnusable"><translation>Der Speicher für den angemeldeten Benutzer ist nicht verwendbar. {0}</translation></message>
    <message id="Logout"><translation>Abmelden</translation></message>
    <message id="LoggedInUserInfo_Offline_Dialog_Text"><translation>Sie sind offline oder der Server ist nicht erreichbar. Wenn Sie sich abmelden, können Sie sich erst wieder anmelden, wenn Sie online sind oder der Server wieder erreichbar ist.</translation></message>
</context>
</TS>
