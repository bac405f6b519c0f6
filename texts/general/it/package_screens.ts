<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="DownloadFailed_Title"><translation>Inizializzazione non riuscita</translation></message>
    <message id="DownloadFailed_Title_WithBackup"><translation>Aggiornamento non riuscito</translation></message>
    <message id="DownloadFailed_Title_HubBusy"><translation>Il server non può elaborare richieste in questo momento</translation></message>
    <message id="DownloadFailed_Error_DefaultError"><translation>L&apos;inizializzazione non è riuscita.&#13;&#10;&#13;&#10;Puoi riprovare. Non potrai usare l&apos;applicazione finché l&apos;inizializzazione non sarà completata.&#13;&#10;&#13;&#10;Se il problema persiste, contatta il tuo team di assistenza e inviaci un report diagnostico.</translation></message>
    <message id="DownloadFailed_Error_DefaultError_WithBackup"><translation>Puoi riprovare l&apos;aggiornamento oppure continuare a lavorare con la configurazione attuale; in tal caso l&apos;aggiornamento verrà ritentato al prossimo avvio dell&apos;app. Fino ad allora non riceverai nuovi dati; le modifiche ai dati già ricevuti verranno comunque trasferite.&#13;&#10;&#13;&#10;Se il problema persiste, contatta l&apos;assistenza e inviaci un report diagnostico.</translation></message>
    <message id="DownloadFailed_Error_Auth"><translation>L&apos;inizializzazione non è riuscita.&#13;&#10;&#13;&#10;Puoi riprovare. Non potrai usare l&apos;applicazione finché l&apos;inizializzazione non sarà stata eseguita.&#13;&#10;&#13;&#10;Se il problema persiste, contatta il tuo team di assistenza e inviaci un report diagnostico.</translation></message>
    <message id="DownloadFailed_Error_Auth_WithBackup"><translation>Puoi riprovare l&apos;aggiornamento oppure continuare a lavorare con la configurazione attuale; in tal caso l&apos;aggiornamento verrà ritentato al prossimo avvio dell&apos;app. Fino ad allora non riceverai nuovi dati; le modifiche ai dati già ricevuti verranno comunque trasferite.&#13;&#10;&#13;&#10;Se il problema persiste, contatta l&apos;assistenza e inviaci un report diagnostico.</translation></message>
    <message id="DownloadFailed_Error_HubBusyError"><translation>Riprova l&apos;inizializzazione più tardi. Non potrai usare l&apos;applicazione finché l&apos;inizializzazione non sarà stata eseguita.&#13;&#10;Se il problema persiste, contatta l&apos;assistenza e inviaci un report diagnostico.</translation></message>
    <message id="DownloadFailed_Error_HubBusyErrorWithBackup"><translation>Puoi riprovare l&apos;aggiornamento più tardi oppure continuare a lavorare con la configurazione attuale; in tal caso l&apos;aggiornamento verrà ritentato al prossimo avvio dell&apos;app. Fino ad allora non riceverai nuovi dati; le modifiche ai dati già ricevuti verranno comunque trasferite.&#13;&#10;&#13;&#10;Se il problema persiste, contatta l&apos;assistenza e inviaci un report diagnostico.</translation></message>
    <message id="ContinueWorking"><translation>Continua a lavorare</translation></message>
    <message id="CloseApp"><translation>Chiudi</translation></message>
    <message id="App_Update_Required"><translation>Aggiornamento dell&apos;app necessario</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded"><translation>È disponibile un aggiornamento dei contenuti. Aggiorna l&apos;app all&apos;ultima versione per usare i nuovi contenuti.&#13;&#10;&#13;&#10;Per aggiornarla, chiudi l&apos;app e scarica la nuova versione dall&apos;App Store.</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded_WithBackup"><translation>È disponibile un aggiornamento dei contenuti. Aggiorna l&apos;app all&apos;ultima versione per usare i nuovi contenuti.&#13;&#10;&#13;&#10;Se al momento non è possibile aggiornare l&apos;app, puoi continuare a lavorare con la versione installata. In tal caso i nuovi contenuti non saranno disponibili.&#13;&#10;&#13;&#10;Per aggiornarla, chiudi l&apos;app e scarica la nuova versione dall&apos;App Store.</translation></message>
    <message id="DownloadFailed_Error_NotLoggedIn"><translation>Si è verificato un problema dopo l&apos;elaborazione dei dati di accesso. Di solito basta accedere di nuovo per risolverlo. Se il problema persiste, contatta l&apos;assistenza e valuta di inviare un report.</translation></message>
    <message id="Download_Messages"><translation>Download dei dati in corso\n&#10;Download dei dati in corso\n&#10;Download dei dati in corso\n&#10;Download dei dati in corso</translation></message>
    <message id="LoadingEnvironment"><translation>Caricamento dell&apos;ambiente</translation></message>
    <message id="DownloadViewModel_message_from_assistant"><translation>Ciao {0}, sono il tuo assistente.&#10;Un momento, sto adattando l&apos;app alle esigenze della tua azienda.</translation></message>
    <message id="PreDownloadPromptHeader"><translation>Download necessario</translation></message>
    <message id="PreDownloadPromptText"><translation>Per adattare l&apos;app alle esigenze della tua azienda, è necessario scaricare un pacchetto di configurazione {0}.</translation></message>
    <message id="Continue"><translation>Continua</translation></message>
    <message id="HotReloadStatusModel_Disclaimer__experimental_feature_MESSAGE"><translation>(Questa è una funzione sperimentale. Se succede qualcosa di strano, forse non dipende da te ma da noi. In tal caso riavvia.)</translation></message>
    <message id="DatamodelMismatchError"><translation>Riavvio dell&apos;app necessario. Aggiornamento disponibile.</translation></message>
    <message id="SyncDelayedIssue"><translation>Sincronizzazione non riuscita da 2 ore. Valuta un riavvio.</translation></message>
    <message id="PackageUpdateNotStarted"><translation>L&apos;aggiornamento non è partito: {0}. Lavori con la configurazione precedente; riavvia per riprovare.</translation></message>
    <message id="DownloadFailed_Cause"><translation>Causa: {0}</translation></message>
    <message id="HotReloadStatus"><translation>Ricaricamento a caldo {0}</translation></message>
</context>
</TS>
