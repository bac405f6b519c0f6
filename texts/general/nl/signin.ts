<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="LoginFailedCorruptUserdata"><translation>Het aanmelden is helaas niet gelukt. Blijft het probleem bestaan, neem dan contact op met onze support en stuur ons een diagnoserapport.</translation></message>
    <message id="EnvironmentNotFound"><translation>U hebt geen toegang meer tot de geselecteerde omgeving ({0}). De omgeving is verwijderd of uw toegangsrechten zijn ingetrokken. U kunt zich afmelden of contact opnemen met uw systeembeheerder om de toegang te herstellen.</translation></message>
    <message id="MultitenantHubLogoutNeeded"><translation>De hubserver is aangepast voor meerdere omgevingen. U moet zich afmelden en opnieuw aanmelden.</translation></message>
    <message id="SslPolicyErrors"><translation>Er kon geen beveiligde verbinding met de server worden opgezet. Als SSL-inspectie is ingeschakeld, schakel deze dan uit voor de benodigde diensten. &#13;&#10;&#13;&#10;Naam van het niet-vertrouwde basiscertificaat: {0}</translation></message>
    <message id="NoConnectionErrorMessage"><translation>Sorry, de server lijkt een probleem te hebben. Probeer het later opnieuw.&#13;&#10;Neem contact op met onze support als het probleem blijft bestaan.</translation></message>
    <message id="CorrectTimeOnDevice"><translation>De systeemtijd van uw apparaat is mogelijk niet juist ingesteld. Corrigeer de tijd of schakel de automatische tijdinstelling in.</translation></message>
    <message id="Unknown_Error"><translation>Er is een onverwachte fout opgetreden</translation></message>
    <message id="BackendDoesNotSupportTambrel"><translation>De geselecteerde backend is niet volledig ingericht voor TAMBREL.</translation></message>
    <message id="UserChangedOnRestoreRefresh"><translation>U kunt zich op dit moment niet met een andere gebruiker aanmelden. Meld u aan met {0}.</translation></message>
    <message id="ReloginHeader"><translation>Authenticatie verlopen</translation></message>
    <message id="ReloginDescription"><translation>Meld u opnieuw aan met uw laatst gebruikte aanmeldgegevens ({0})</translation></message>
    <message id="Relogin"><translation>Opnieuw aanmelden</translation></message>
    <message id="InfrastructureChange"><translation>Wijziging in de infrastructuur</translation></message>
    <message id="SignInReturnToApplication"><translation>Het aanmelden gaat verder in Tambrel. U kunt deze pagina sluiten.</translation></message>
    <message id="SignInWithoutRefreshToken"><translation>De aanmeldservice gaf geen blijvende aanmelding: u moet zich bij elke start van Tambrel opnieuw aanmelden. Uw beheerder kan vernieuwingstokens voor Tambrel inschakelen.</translation></message>
    <message id="SignInRefused_AccessDenied"><translation>De aanmeldservice heeft dit account de toegang geweigerd. Vraag uw beheerder of het Tambrel mag gebruiken.</translation></message>
    <message id="SignInRefused_ServerError"><translation>De aanmeldservice had een eigen fout. Probeer het later opnieuw.</translation></message>
    <message id="SignInRefused_TemporarilyUnavailable"><translation>De aanmeldservice is overbelast of in onderhoud. Probeer het over een paar minuten opnieuw.</translation></message>
    <message id="SignInRefused_InvalidClient"><translation>De aanmeldservice accepteert Tambrel met de huidige instellingen niet. Meld het aan uw beheerder.</translation></message>
    <message id="SignInRefused_LoginRequired"><translation>De aanmeldservice vraagt u zich op zijn pagina opnieuw aan te melden. Druk op de knop en voer uw aanmeldgegevens in.</translation></message>
    <message id="SignInRefused_Other"><translation>De aanmeldservice heeft de aanmelding geweigerd (‘{0}’). Meld het aan uw beheerder.</translation></message>
    <message id="SignInPageUnreachable_Header"><translation>De aanmeldpagina is niet bereikbaar</translation></message>
    <message id="SignInPageUnreachable_Text"><translation>De aanmeldservice antwoordde niet ({0}). Controleer de verbinding van het apparaat en probeer het opnieuw; werkt de verbinding, dan is de service misschien tijdelijk onbereikbaar.</translation></message>
</context>
</TS>
