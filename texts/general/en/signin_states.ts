<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="LoginNoConnectionMessage"><translation>No connection to server</translation></message>
    <message id="LoginGenericErrorMessage"><translation>Cannot reach server. Please check your internet connection.&#13;&#10;If this problem persist please contact our support.</translation></message>
    <message id="Retry"><translation>Retry</translation></message>
    <message id="Login_OldData_Title"><translation>Action required</translation></message>
    <message id="FatalErrorState_Header"><translation>Unexpected Error</translation></message>
    <message id="FatalErrorState_Description"><translation>An unexpected error occured. </translation></message>
    <message id="SignIn_AuthServerAddressUnusable"><translation>The address of the sign-in service that {0} gives cannot be used: "{1}". Please ask your administrator to correct it.</translation></message>
    <message id="SignIn_AuthServerAddressMissing"><translation>No address of the sign-in service is set: {0} is missing. Please ask your administrator to set it.</translation></message>
    <message id="SignIn_SecureStoreUnusable"><translation>The store that keeps the signed-in user cannot be used. {0}</translation></message>
    <message id="Logout"><translation>Logout</translation></message>
    <message id="LoggedInUserInfo_Offline_Dialog_Text"><translation>You are either offline or the server is unavailable. If you log out, you won't be able to log in until you are online or the server is available again.</translation></message>
</context>
</TS>
