<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="LoginFailedCorruptUserdata"><translation>Purtroppo l&apos;accesso non è riuscito. Se il problema persiste, contatta la nostra assistenza e inviaci un report diagnostico.</translation></message>
    <message id="EnvironmentNotFound"><translation>Non hai più accesso all&apos;ambiente selezionato ({0}). L&apos;ambiente è stato rimosso oppure la tua autorizzazione di accesso è stata revocata. Puoi uscire oppure contattare l&apos;amministratore di sistema per ripristinare l&apos;accesso.</translation></message>
    <message id="MultitenantHubLogoutNeeded"><translation>Il server hub è stato modificato per supportare più ambienti. Devi uscire ed eseguire di nuovo l&apos;accesso.</translation></message>
    <message id="SslPolicyErrors"><translation>Impossibile stabilire un canale sicuro con il server. Se l&apos;ispezione SSL è attiva, disattivala per i servizi necessari. &#13;&#10;&#13;&#10;Nome del certificato radice non attendibile: {0}</translation></message>
    <message id="NoConnectionErrorMessage"><translation>Spiacenti, sembra che il server abbia un problema. Riprova più tardi.&#13;&#10;Se il problema persiste, contatta la nostra assistenza.</translation></message>
    <message id="CorrectTimeOnDevice"><translation>L&apos;ora di sistema del dispositivo potrebbe non essere impostata correttamente. Correggi l&apos;ora o attiva l&apos;impostazione automatica dell&apos;ora.</translation></message>
    <message id="Unknown_Error"><translation>Si è verificato un errore imprevisto</translation></message>
    <message id="BackendDoesNotSupportTambrel"><translation>Il backend selezionato non è configurato completamente per TAMBREL.</translation></message>
    <message id="UserChangedOnRestoreRefresh"><translation>Al momento non puoi accedere con un utente diverso. Accedi con {0}.</translation></message>
    <message id="ReloginHeader"><translation>Autenticazione scaduta</translation></message>
    <message id="ReloginDescription"><translation>Accedi di nuovo con gli ultimi dati di accesso usati ({0})</translation></message>
    <message id="Relogin"><translation>Accedi di nuovo</translation></message>
    <message id="InfrastructureChange"><translation>Modifica dell&apos;infrastruttura</translation></message>
    <message id="SignInReturnToApplication"><translation>L'accesso prosegue in Tambrel. Puoi chiudere questa pagina.</translation></message>
    <message id="SignInWithoutRefreshToken"><translation>Il servizio di accesso non ha rilasciato un accesso duraturo: dovrai accedere di nuovo a ogni avvio di Tambrel. L'amministratore può abilitare i token di aggiornamento per Tambrel.</translation></message>
    <message id="SignInRefused_AccessDenied"><translation>Il servizio di accesso ha negato l'accesso a questo account. Chiedi all'amministratore se può usare Tambrel.</translation></message>
    <message id="SignInRefused_ServerError"><translation>Il servizio di accesso ha avuto un errore interno. Riprova più tardi.</translation></message>
    <message id="SignInRefused_TemporarilyUnavailable"><translation>Il servizio di accesso è sovraccarico o in manutenzione. Riprova tra qualche minuto.</translation></message>
    <message id="SignInRefused_InvalidClient"><translation>Il servizio di accesso non accetta Tambrel con le impostazioni attuali. Avvisa l'amministratore.</translation></message>
    <message id="SignInRefused_LoginRequired"><translation>Il servizio di accesso chiede di accedere di nuovo sulla sua pagina. Premi il pulsante e inserisci i tuoi dati di accesso.</translation></message>
    <message id="SignInRefused_Other"><translation>Il servizio di accesso ha rifiutato l'accesso («{0}»). Avvisa l'amministratore.</translation></message>
    <message id="SignInPageUnreachable_Header"><translation>La pagina di accesso non è raggiungibile</translation></message>
    <message id="SignInPageUnreachable_Text"><translation>Il servizio di accesso non ha risposto ({0}). Controlla la connessione del dispositivo e riprova; se la connessione funziona, il servizio potrebbe essere temporaneamente non disponibile.</translation></message>
</context>
</TS>
