<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="LoginFailedCorruptUserdata"><translation>Malheureusement, la connexion a échoué. Si le problème persiste, veuillez contacter notre support et nous envoyer un rapport de diagnostic.</translation></message>
    <message id="EnvironmentNotFound"><translation>Vous n&apos;avez plus accès à l&apos;environnement sélectionné ({0}). L&apos;environnement a été supprimé ou votre autorisation d&apos;accès a été révoquée. Vous pouvez vous déconnecter ou contacter votre administrateur système pour rétablir l&apos;accès.</translation></message>
    <message id="MultitenantHubLogoutNeeded"><translation>Le serveur hub a été modifié pour prendre en charge plusieurs environnements. Vous devez vous déconnecter puis vous reconnecter.</translation></message>
    <message id="SslPolicyErrors"><translation>Impossible d&apos;établir une connexion sécurisée avec le serveur. Si l&apos;inspection SSL est activée, veuillez la désactiver pour les services nécessaires. &#13;&#10;&#13;&#10;Nom du certificat racine non approuvé : {0}</translation></message>
    <message id="NoConnectionErrorMessage"><translation>Désolé, le serveur semble rencontrer un problème. Veuillez réessayer plus tard.&#13;&#10;Si le problème persiste, veuillez contacter notre support.</translation></message>
    <message id="CorrectTimeOnDevice"><translation>L&apos;heure système de votre appareil n&apos;est peut-être pas correcte. Veuillez corriger l&apos;heure ou activer le réglage automatique de l&apos;heure.</translation></message>
    <message id="Unknown_Error"><translation>Une erreur inattendue s&apos;est produite</translation></message>
    <message id="BackendDoesNotSupportTambrel"><translation>Le backend sélectionné n&apos;est pas entièrement configuré pour TAMBREL.</translation></message>
    <message id="UserChangedOnRestoreRefresh"><translation>Vous ne pouvez pas vous connecter avec un autre utilisateur pour le moment. Veuillez vous connecter avec {0}.</translation></message>
    <message id="ReloginHeader"><translation>Authentification expirée</translation></message>
    <message id="ReloginDescription"><translation>Veuillez vous reconnecter avec vos derniers identifiants ({0})</translation></message>
    <message id="Relogin"><translation>Se reconnecter</translation></message>
    <message id="InfrastructureChange"><translation>Changement d&apos;infrastructure</translation></message>
    <message id="SignInReturnToApplication"><translation>La connexion se poursuit dans Tambrel. Vous pouvez fermer cette page.</translation></message>
    <message id="SignInWithoutRefreshToken"><translation>Le service de connexion n'a pas délivré de connexion durable : vous devrez vous reconnecter à chaque démarrage de Tambrel. Votre administrateur peut activer les jetons d'actualisation pour Tambrel.</translation></message>
    <message id="SignInRefused_AccessDenied"><translation>Le service de connexion a refusé l'accès à ce compte. Demandez à votre administrateur s'il peut utiliser Tambrel.</translation></message>
    <message id="SignInRefused_ServerError"><translation>Le service de connexion a rencontré une erreur interne. Veuillez réessayer plus tard.</translation></message>
    <message id="SignInRefused_TemporarilyUnavailable"><translation>Le service de connexion est surchargé ou en maintenance. Veuillez réessayer dans quelques minutes.</translation></message>
    <message id="SignInRefused_InvalidClient"><translation>Le service de connexion n'accepte pas Tambrel avec ses réglages actuels. Veuillez prévenir votre administrateur.</translation></message>
    <message id="SignInRefused_LoginRequired"><translation>Le service de connexion vous demande de vous reconnecter sur sa page. Appuyez sur le bouton et saisissez vos identifiants.</translation></message>
    <message id="SignInRefused_Other"><translation>Le service de connexion a refusé la connexion (« {0} »). Veuillez prévenir votre administrateur.</translation></message>
    <message id="SignInPageUnreachable_Header"><translation>La page de connexion est injoignable</translation></message>
    <message id="SignInPageUnreachable_Text"><translation>Le service de connexion n'a pas répondu ({0}). Vérifiez la connexion de l'appareil et réessayez ; si la connexion fonctionne, le service est peut-être momentanément indisponible.</translation></message>
</context>
</TS>
