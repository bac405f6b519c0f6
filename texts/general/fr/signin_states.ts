<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="LoginNoConnectionMessage"><translation>Aucune connexion au serveur</translation></message>
    <message id="LoginGenericErrorMessage"><translation>Impossible de joindre le serveur. Veuillez vérifier votre connexion Internet.&#13;&#10;Si le problème persiste, veuillez contacter notre support.</translation></message>
    <message id="Retry"><translation>Réessayer</translation></message>
    <message id="Login_OldData_Title"><translation>Action requise</translation></message>
    <message id="FatalErrorState_Header"><translation>Erreur inattendue</translation></message>
    <message id="FatalErrorState_Description"><translation>Une erreur inattendue s&apos;est produite.</translation></message>
    <message id="SignIn_AuthServerAddressUnusable"><translation>L'adresse du service de connexion indiquée par {0} est inutilisable : "{1}". Veuillez demander à votre administrateur de la corriger.</translation></message>
    <message id="SignIn_AuthServerAddressMissing"><translation>Aucune adresse du service de connexion n'est définie : {0} est absent. Veuillez demander à votre administrateur de la définir.</translation></message>
    <message id="SignIn_SecureStoreUnusable"><translation>Le stockage qui conserve l'utilisateur connecté est inutilisable. {0}</translation></message>
    <message id="Logout"><translation>Se déconnecter</translation></message>
    <message id="LoggedInUserInfo_Offline_Dialog_Text"><translation>Vous êtes hors ligne ou le serveur n&apos;est pas disponible. Si vous vous déconnectez, vous ne pourrez pas vous reconnecter tant que vous ne serez pas en ligne ou que le serveur ne sera pas de nouveau disponible.</translation></message>
</context>
</TS>
