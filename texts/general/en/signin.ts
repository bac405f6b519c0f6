<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="LoginFailedCorruptUserdata"><translation>Unfortunately, the login did not succeed. If this issue persists, please contact our support and send us a diagnostic report.</translation></message>
    <message id="EnvironmentNotFound"><translation>You no longer have access to the selected environment ({0}). Either the environment has been removed or your access authorisation has been revoked. You can either log out or contact your system administrator to restore access.</translation></message>
    <message id="MultitenantHubLogoutNeeded"><translation>The hub server was changed to enable multiple environments. You have to logout and perform the login again.</translation></message>
    <message id="SslPolicyErrors"><translation>No secure channel could be established to the server. If SSL interception is activated please deactivate it for the needed services. &#13;&#10;&#13;&#10;Name of the untrusted root certificate: {0}</translation></message>
    <message id="NoConnectionErrorMessage"><translation>We're sorry, but the server seems to be having an issue. Please try again later.&#13;&#10;If the problem persists, please contact our support.</translation></message>
    <message id="CorrectTimeOnDevice"><translation>The system time on your device may not be set correctly. Please correct the time or enable the automatic time setting.</translation></message>
    <message id="Unknown_Error"><translation>An unexpected error occurred</translation></message>
    <message id="BackendDoesNotSupportTambrel"><translation>The selected backend is not fully configured to support TAMBREL.</translation></message>
    <message id="UserChangedOnRestoreRefresh"><translation>You can not log in with a different user at this point of time. Please log in with {0}.</translation></message>
    <message id="ReloginHeader"><translation>Authentication Expired</translation></message>
    <message id="ReloginDescription"><translation>Please re-login with your last used login data ({0})</translation></message>
    <message id="Relogin"><translation>Relogin</translation></message>
    <message id="InfrastructureChange"><translation>Infrastructure Change</translation></message>
    <message id="SignInReturnToApplication"><translation>The sign-in continues in Tambrel. You can close this page.</translation></message>
    <message id="SignInWithoutRefreshToken"><translation>The sign-in service gave no lasting sign-in: you will have to sign in again at each start of Tambrel. Your administrator can enable refresh tokens for Tambrel.</translation></message>
    <message id="SignInRefused_AccessDenied"><translation>The sign-in service refused access for this account. Ask your administrator whether it may use Tambrel.</translation></message>
    <message id="SignInRefused_ServerError"><translation>The sign-in service ran into an error of its own. Please try again later.</translation></message>
    <message id="SignInRefused_TemporarilyUnavailable"><translation>The sign-in service is busy or under maintenance. Please try again in a few minutes.</translation></message>
    <message id="SignInRefused_InvalidClient"><translation>The sign-in service does not accept Tambrel with its current settings. Please tell your administrator.</translation></message>
    <message id="SignInRefused_LoginRequired"><translation>The sign-in service needs you to sign in on its page again. Press the button and enter your login data.</translation></message>
    <message id="SignInRefused_Other"><translation>The sign-in service refused the sign-in ("{0}"). Please tell your administrator.</translation></message>
    <message id="SignInPageUnreachable_Header"><translation>The sign-in page cannot be reached</translation></message>
    <message id="SignInPageUnreachable_Text"><translation>The sign-in service did not answer ({0}). Check the device's connection and try again; if the connection works, the service may be down for a while.</translation></message>
</context>
</TS>
