<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="DownloadFailed_Title"><translation>Initieringen misslyckades</translation></message>
    <message id="DownloadFailed_Title_WithBackup"><translation>Uppdateringen misslyckades</translation></message>
    <message id="DownloadFailed_Title_HubBusy"><translation>Servern kan inte behandla förfrågningar just nu</translation></message>
    <message id="DownloadFailed_Error_DefaultError"><translation>Initieringen misslyckades.&#13;&#10;&#13;&#10;Du kan försöka igen. Du kan inte använda appen förrän initieringen är klar.&#13;&#10;&#13;&#10;Om problemet kvarstår kontaktar du ditt supportteam och skickar en diagnostikrapport till oss.</translation></message>
    <message id="DownloadFailed_Error_DefaultError_WithBackup"><translation>Du kan försöka uppdatera igen eller fortsätta arbeta med din nuvarande konfiguration. Uppdateringen görs då på nytt nästa gång appen startar. Fram till dess får du inga nya data, men ändringar i data som du redan har fått överförs tillbaka.&#13;&#10;&#13;&#10;Om problemet kvarstår kontaktar du supporten och skickar en diagnostikrapport till oss.</translation></message>
    <message id="DownloadFailed_Error_Auth"><translation>Initieringen misslyckades.&#13;&#10;&#13;&#10;Du kan försöka igen. Du kan inte använda appen förrän initieringen har genomförts.&#13;&#10;&#13;&#10;Om problemet kvarstår kontaktar du ditt supportteam och skickar en diagnostikrapport till oss.</translation></message>
    <message id="DownloadFailed_Error_Auth_WithBackup"><translation>Du kan försöka uppdatera igen eller fortsätta arbeta med din nuvarande konfiguration. Uppdateringen görs då på nytt nästa gång appen startar. Fram till dess får du inga nya data, men ändringar i data som du redan har fått överförs tillbaka.&#13;&#10;&#13;&#10;Om problemet kvarstår kontaktar du supporten och skickar en diagnostikrapport till oss.</translation></message>
    <message id="DownloadFailed_Error_HubBusyError"><translation>Försök initiera igen senare. Du kan inte använda appen förrän initieringen har genomförts.&#13;&#10;Om problemet kvarstår kontaktar du supporten och skickar en diagnostikrapport till oss.</translation></message>
    <message id="DownloadFailed_Error_HubBusyErrorWithBackup"><translation>Du kan försöka uppdatera igen senare eller fortsätta arbeta med din nuvarande konfiguration. Uppdateringen görs då på nytt nästa gång appen startar. Fram till dess får du inga nya data, men ändringar i data som du redan har fått överförs tillbaka.&#13;&#10;&#13;&#10;Om problemet kvarstår kontaktar du supporten och skickar en diagnostikrapport till oss.</translation></message>
    <message id="ContinueWorking"><translation>Fortsätt arbeta</translation></message>
    <message id="CloseApp"><translation>Stäng</translation></message>
    <message id="App_Update_Required"><translation>Appen behöver uppdateras</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded"><translation>Det finns en innehållsuppdatering. Uppdatera appen till den senaste versionen för att använda det nya innehållet.&#13;&#10;&#13;&#10;För att uppdatera stänger du appen och hämtar den nya versionen från App Store.</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded_WithBackup"><translation>Det finns en innehållsuppdatering. Uppdatera appen till den senaste versionen för att använda det nya innehållet.&#13;&#10;&#13;&#10;Om det inte går att uppdatera appen just nu kan du fortsätta arbeta med den installerade versionen. Det nya innehållet är då inte tillgängligt.&#13;&#10;&#13;&#10;För att uppdatera stänger du appen och hämtar den nya versionen från App Store.</translation></message>
    <message id="DownloadFailed_Error_NotLoggedIn"><translation>Något gick fel när inloggningsuppgifterna behandlades. Att logga in igen brukar lösa problemet. Om det kvarstår kontaktar du supporten och skickar gärna en rapport.</translation></message>
    <message id="Download_Messages"><translation>Hämtar data\n&#10;Hämtar data\n&#10;Hämtar data\n&#10;Hämtar data</translation></message>
    <message id="LoadingEnvironment"><translation>Läser in miljön</translation></message>
    <message id="DownloadViewModel_message_from_assistant"><translation>Hej {0}, jag är din assistent.&#10;Ett ögonblick, jag anpassar appen efter ditt företags behov.</translation></message>
    <message id="PreDownloadPromptHeader"><translation>Hämtning krävs</translation></message>
    <message id="PreDownloadPromptText"><translation>För att anpassa appen efter ditt företags behov måste konfigurationspaketet {0} hämtas.</translation></message>
    <message id="Continue"><translation>Fortsätt</translation></message>
    <message id="HotReloadStatusModel_Disclaimer__experimental_feature_MESSAGE"><translation>(Det här är en experimentell funktion. Om något konstigt händer är det kanske inte ditt fel utan vårt. Starta i så fall om.)</translation></message>
    <message id="DatamodelMismatchError"><translation>Appen behöver startas om. En uppdatering finns.</translation></message>
    <message id="SyncDelayedIssue"><translation>Synkroniseringen har misslyckats i 2 timmar. Överväg en omstart.</translation></message>
    <message id="PackageUpdateNotStarted"><translation>Uppdateringen startade inte: {0}. Du arbetar med den tidigare konfigurationen; starta om för att försöka igen.</translation></message>
    <message id="DownloadFailed_Cause"><translation>Orsak: {0}</translation></message>
    <message id="HotReloadStatus"><translation>Hot reload {0}</translation></message>
</context>
</TS>
