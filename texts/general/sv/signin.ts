<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="LoginFailedCorruptUserdata"><translation>Inloggningen lyckades tyvärr inte. Om problemet kvarstår kontaktar du vår support och skickar en diagnostikrapport till oss.</translation></message>
    <message id="EnvironmentNotFound"><translation>Du har inte längre åtkomst till den valda miljön ({0}). Antingen har miljön tagits bort eller så har din behörighet återkallats. Du kan logga ut eller kontakta din systemadministratör för att återfå åtkomsten.</translation></message>
    <message id="MultitenantHubLogoutNeeded"><translation>Hubbservern har ändrats för att stödja flera miljöer. Du måste logga ut och logga in igen.</translation></message>
    <message id="SslPolicyErrors"><translation>Det gick inte att upprätta en säker anslutning till servern. Om SSL-inspektion är aktiverad avaktiverar du den för de tjänster som behövs. &#13;&#10;&#13;&#10;Namn på det ej betrodda rotcertifikatet: {0}</translation></message>
    <message id="NoConnectionErrorMessage"><translation>Tyvärr verkar servern ha problem. Försök igen senare.&#13;&#10;Om problemet kvarstår kontaktar du vår support.</translation></message>
    <message id="CorrectTimeOnDevice"><translation>Systemtiden på din enhet kanske inte är rätt inställd. Rätta tiden eller aktivera automatisk tidsinställning.</translation></message>
    <message id="Unknown_Error"><translation>Ett oväntat fel uppstod</translation></message>
    <message id="BackendDoesNotSupportTambrel"><translation>Den valda serverdelen är inte helt konfigurerad för TAMBREL.</translation></message>
    <message id="UserChangedOnRestoreRefresh"><translation>Du kan inte logga in med en annan användare just nu. Logga in med {0}.</translation></message>
    <message id="ReloginHeader"><translation>Autentiseringen har gått ut</translation></message>
    <message id="ReloginDescription"><translation>Logga in igen med dina senast använda inloggningsuppgifter ({0})</translation></message>
    <message id="Relogin"><translation>Logga in igen</translation></message>
    <message id="InfrastructureChange"><translation>Ändrad infrastruktur</translation></message>
    <message id="SignInReturnToApplication"><translation>Inloggningen fortsätter i Tambrel. Du kan stänga den här sidan.</translation></message>
    <message id="SignInWithoutRefreshToken"><translation>Inloggningstjänsten gav ingen varaktig inloggning: du måste logga in igen vid varje start av Tambrel. Din administratör kan aktivera uppdateringstoken för Tambrel.</translation></message>
    <message id="SignInRefused_AccessDenied"><translation>Inloggningstjänsten nekade åtkomst för det här kontot. Fråga din administratör om det får använda Tambrel.</translation></message>
    <message id="SignInRefused_ServerError"><translation>Inloggningstjänsten fick ett eget fel. Försök igen senare.</translation></message>
    <message id="SignInRefused_TemporarilyUnavailable"><translation>Inloggningstjänsten är överbelastad eller under underhåll. Försök igen om några minuter.</translation></message>
    <message id="SignInRefused_InvalidClient"><translation>Inloggningstjänsten godtar inte Tambrel med sina nuvarande inställningar. Meddela din administratör.</translation></message>
    <message id="SignInRefused_LoginRequired"><translation>Inloggningstjänsten vill att du loggar in igen på dess sida. Tryck på knappen och ange dina inloggningsuppgifter.</translation></message>
    <message id="SignInRefused_Other"><translation>Inloggningstjänsten nekade inloggningen (”{0}”). Meddela din administratör.</translation></message>
    <message id="SignInPageUnreachable_Header"><translation>Inloggningssidan går inte att nå</translation></message>
    <message id="SignInPageUnreachable_Text"><translation>Inloggningstjänsten svarade inte ({0}). Kontrollera enhetens anslutning och försök igen; om anslutningen fungerar kan tjänsten vara nere en stund.</translation></message>
</context>
</TS>
