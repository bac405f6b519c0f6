<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="LoginNoConnectionMessage"><translation>Nessuna connessione al server</translation></message>
    <message id="LoginGenericErrorMessage"><translation>Impossibile raggiungere il server. Controlla la connessione a Internet.&#13;&#10;Se il problema persiste, contatta la nostra assistenza.</translation></message>
    <message id="Retry"><translation>Riprova</translation></message>
    <message id="Login_OldData_Title"><translation>Azione necessaria</translation></message>
    <message id="FatalErrorState_Header"><translation>Errore imprevisto</translation></message>
    <message id="FatalErrorState_Description"><translation>Si è verificato un errore imprevisto.</translation></message>
    <message id="SignIn_AuthServerAddressUnusable"><translation>L'indirizzo del servizio di accesso indicato da {0} non è utilizzabile: "{1}". Chiedi al tuo amministratore di correggerlo.</translation></message>
    <message id="SignIn_AuthServerAddressMissing"><translation>Nessun indirizzo del servizio di accesso è impostato: manca {0}. Chiedi al tuo amministratore di impostarlo.</translation></message>
    <message id="SignIn_SecureStoreUnusable"><translation>L'archivio che conserva l'utente connesso non è utilizzabile. {0}</translation></message>
    <message id="Logout"><translation>Esci</translation></message>
    <message id="LoggedInUserInfo_Offline_Dialog_Text"><translation>Sei offline oppure il server non è disponibile. Se esci, non potrai accedere di nuovo finché non sarai online o il server non sarà di nuovo disponibile.</translation></message>
</context>
</TS>
