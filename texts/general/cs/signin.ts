<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="LoginFailedCorruptUserdata"><translation>Přihlášení se bohužel nezdařilo. Pokud problém přetrvává, obraťte se prosím na naši podporu a pošlete nám diagnostické hlášení.</translation></message>
    <message id="EnvironmentNotFound"><translation>K vybranému prostředí ({0}) již nemáte přístup. Prostředí bylo buď odebráno, nebo vám bylo odňato oprávnění k přístupu. Můžete se odhlásit, nebo požádat správce systému o obnovení přístupu.</translation></message>
    <message id="MultitenantHubLogoutNeeded"><translation>Server hub byl změněn tak, aby podporoval více prostředí. Musíte se odhlásit a znovu přihlásit.</translation></message>
    <message id="SslPolicyErrors"><translation>K serveru nelze navázat zabezpečené spojení. Pokud je zapnutá kontrola SSL, vypněte ji prosím pro potřebné služby. &#13;&#10;&#13;&#10;Název nedůvěryhodného kořenového certifikátu: {0}</translation></message>
    <message id="NoConnectionErrorMessage"><translation>Omlouváme se, ale server má zřejmě potíže. Zkuste to prosím později.&#13;&#10;Pokud problém přetrvává, obraťte se prosím na naši podporu.</translation></message>
    <message id="CorrectTimeOnDevice"><translation>Systémový čas vašeho zařízení možná není nastaven správně. Opravte prosím čas nebo zapněte automatické nastavení času.</translation></message>
    <message id="Unknown_Error"><translation>Došlo k neočekávané chybě</translation></message>
    <message id="BackendDoesNotSupportTambrel"><translation>Vybraný backend není plně nastaven pro TAMBREL.</translation></message>
    <message id="UserChangedOnRestoreRefresh"><translation>Nyní se nemůžete přihlásit jako jiný uživatel. Přihlaste se prosím jako {0}.</translation></message>
    <message id="ReloginHeader"><translation>Platnost přihlášení vypršela</translation></message>
    <message id="ReloginDescription"><translation>Přihlaste se prosím znovu pomocí naposledy použitých přihlašovacích údajů ({0})</translation></message>
    <message id="Relogin"><translation>Znovu přihlásit</translation></message>
    <message id="InfrastructureChange"><translation>Změna infrastruktury</translation></message>
    <message id="SignInReturnToApplication"><translation>Přihlášení pokračuje v aplikaci Tambrel. Tuto stránku můžete zavřít.</translation></message>
    <message id="SignInWithoutRefreshToken"><translation>Přihlašovací služba nevydala trvalé přihlášení: při každém spuštění Tambrelu se budete muset přihlásit znovu. Správce může pro Tambrel povolit obnovovací tokeny.</translation></message>
    <message id="SignInRefused_AccessDenied"><translation>Přihlašovací služba odepřela tomuto účtu přístup. Zeptejte se správce, zda smí Tambrel používat.</translation></message>
    <message id="SignInRefused_ServerError"><translation>V přihlašovací službě došlo k vlastní chybě. Zkuste to prosím později.</translation></message>
    <message id="SignInRefused_TemporarilyUnavailable"><translation>Přihlašovací služba je přetížená nebo v údržbě. Zkuste to prosím za několik minut.</translation></message>
    <message id="SignInRefused_InvalidClient"><translation>Přihlašovací služba s aktuálním nastavením Tambrel nepřijímá. Informujte prosím správce.</translation></message>
    <message id="SignInRefused_LoginRequired"><translation>Přihlašovací služba vyžaduje, abyste se na její stránce přihlásili znovu. Stiskněte tlačítko a zadejte přihlašovací údaje.</translation></message>
    <message id="SignInRefused_Other"><translation>Přihlašovací služba přihlášení odmítla („{0}“). Informujte prosím správce.</translation></message>
    <message id="SignInPageUnreachable_Header"><translation>Přihlašovací stránka není dostupná</translation></message>
    <message id="SignInPageUnreachable_Text"><translation>Přihlašovací služba neodpověděla ({0}). Zkontrolujte připojení zařízení a zkuste to znovu; pokud připojení funguje, služba může být dočasně nedostupná.</translation></message>
</context>
</TS>
