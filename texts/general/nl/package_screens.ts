<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="DownloadFailed_Title"><translation>Initialisatie mislukt</translation></message>
    <message id="DownloadFailed_Title_WithBackup"><translation>Update mislukt</translation></message>
    <message id="DownloadFailed_Title_HubBusy"><translation>De server kan op dit moment geen verzoeken verwerken</translation></message>
    <message id="DownloadFailed_Error_DefaultError"><translation>De initialisatie is mislukt.&#13;&#10;&#13;&#10;U kunt het opnieuw proberen. U kunt de applicatie pas gebruiken als de initialisatie is voltooid.&#13;&#10;&#13;&#10;Neem contact op met uw supportteam en stuur ons een diagnoserapport als het probleem blijft bestaan.</translation></message>
    <message id="DownloadFailed_Error_DefaultError_WithBackup"><translation>U kunt de update opnieuw proberen of verder werken met uw huidige configuratie; de update wordt dan bij de volgende start van de app opnieuw geprobeerd. Tot die tijd ontvangt u geen nieuwe gegevens; wijzigingen in al ontvangen gegevens worden wel teruggestuurd.&#13;&#10;&#13;&#10;Neem contact op met uw support en stuur ons een diagnoserapport als het probleem blijft bestaan.</translation></message>
    <message id="DownloadFailed_Error_Auth"><translation>De initialisatie is mislukt.&#13;&#10;&#13;&#10;U kunt het opnieuw proberen. U kunt de applicatie pas gebruiken als de initialisatie is uitgevoerd.&#13;&#10;&#13;&#10;Neem contact op met uw supportteam en stuur ons een diagnoserapport als het probleem blijft bestaan.</translation></message>
    <message id="DownloadFailed_Error_Auth_WithBackup"><translation>U kunt de update opnieuw proberen of verder werken met uw huidige configuratie; de update wordt dan bij de volgende start van de app opnieuw geprobeerd. Tot die tijd ontvangt u geen nieuwe gegevens; wijzigingen in al ontvangen gegevens worden wel teruggestuurd.&#13;&#10;&#13;&#10;Neem contact op met uw support en stuur ons een diagnoserapport als het probleem blijft bestaan.</translation></message>
    <message id="DownloadFailed_Error_HubBusyError"><translation>Probeer de initialisatie later opnieuw. U kunt de applicatie pas gebruiken als de initialisatie is uitgevoerd.&#13;&#10;Neem contact op met uw support en stuur ons een diagnoserapport als het probleem blijft bestaan.</translation></message>
    <message id="DownloadFailed_Error_HubBusyErrorWithBackup"><translation>U kunt de update later opnieuw proberen of verder werken met uw huidige configuratie; de update wordt dan bij de volgende start van de app opnieuw geprobeerd. Tot die tijd ontvangt u geen nieuwe gegevens; wijzigingen in al ontvangen gegevens worden wel teruggestuurd.&#13;&#10;&#13;&#10;Neem contact op met uw support en stuur ons een diagnoserapport als het probleem blijft bestaan.</translation></message>
    <message id="ContinueWorking"><translation>Verder werken</translation></message>
    <message id="CloseApp"><translation>Sluiten</translation></message>
    <message id="App_Update_Required"><translation>App-update vereist</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded"><translation>Er is een inhoudsupdate beschikbaar. Werk de app bij naar de nieuwste versie om de nieuwe inhoud te gebruiken.&#13;&#10;&#13;&#10;Sluit hiervoor de app en download de nieuwe versie uit de App Store.</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded_WithBackup"><translation>Er is een inhoudsupdate beschikbaar. Werk de app bij naar de nieuwste versie om de nieuwe inhoud te gebruiken.&#13;&#10;&#13;&#10;Is een app-update op dit moment niet mogelijk, dan kunt u verder werken met de geïnstalleerde versie. De nieuwe inhoud is dan niet beschikbaar.&#13;&#10;&#13;&#10;Sluit hiervoor de app en download de nieuwe versie uit de App Store.</translation></message>
    <message id="DownloadFailed_Error_NotLoggedIn"><translation>Er is iets misgegaan na het verwerken van de aanmeldgegevens. Opnieuw aanmelden lost dit normaal gesproken op. Blijft het probleem bestaan, neem dan contact op met de support en overweeg een rapport te sturen.</translation></message>
    <message id="Download_Messages"><translation>Gegevens downloaden\n&#10;Gegevens downloaden\n&#10;Gegevens downloaden\n&#10;Gegevens downloaden</translation></message>
    <message id="LoadingEnvironment"><translation>Omgeving laden</translation></message>
    <message id="DownloadViewModel_message_from_assistant"><translation>Hallo {0}, ik ben uw assistent.&#10;Een ogenblik, ik pas de app aan de behoeften van uw bedrijf aan.</translation></message>
    <message id="PreDownloadPromptHeader"><translation>Download vereist</translation></message>
    <message id="PreDownloadPromptText"><translation>Om de app aan de behoeften van uw bedrijf aan te passen, moet een configuratiepakket {0} worden gedownload.</translation></message>
    <message id="Continue"><translation>Doorgaan</translation></message>
    <message id="HotReloadStatusModel_Disclaimer__experimental_feature_MESSAGE"><translation>(Dit is een experimentele functie. Als er iets vreemds gebeurt, ligt het misschien niet aan u, maar aan ons. Start in dat geval opnieuw.)</translation></message>
    <message id="DatamodelMismatchError"><translation>Herstart van de app vereist. Update beschikbaar.</translation></message>
    <message id="SyncDelayedIssue"><translation>Synchronisatie al 2 uur niet gelukt. Overweeg een herstart.</translation></message>
    <message id="PackageUpdateNotStarted"><translation>De update is niet gestart: {0}. U werkt met de vorige configuratie; herstart om het opnieuw te proberen.</translation></message>
    <message id="DownloadFailed_Cause"><translation>Oorzaak: {0}</translation></message>
    <message id="HotReloadStatus"><translation>Hot reload {0}</translation></message>
</context>
</TS>
