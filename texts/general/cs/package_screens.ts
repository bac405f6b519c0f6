<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="DownloadFailed_Title"><translation>Inicializace se nezdařila</translation></message>
    <message id="DownloadFailed_Title_WithBackup"><translation>Aktualizace se nezdařila</translation></message>
    <message id="DownloadFailed_Title_HubBusy"><translation>Server teď nemůže zpracovávat požadavky</translation></message>
    <message id="DownloadFailed_Error_DefaultError"><translation>Inicializace se nezdařila.&#13;&#10;&#13;&#10;Můžete to zkusit znovu. Dokud nebude inicializace dokončena, nemůžete aplikaci používat.&#13;&#10;&#13;&#10;Pokud problém přetrvává, obraťte se prosím na svůj tým podpory a pošlete nám diagnostické hlášení.</translation></message>
    <message id="DownloadFailed_Error_DefaultError_WithBackup"><translation>Můžete aktualizaci zkusit znovu, nebo pokračovat v práci se stávající konfigurací; aktualizace se pak zopakuje při příštím spuštění aplikace. Do té doby nebudete dostávat nová data; změny již přijatých dat se budou nadále přenášet zpět.&#13;&#10;&#13;&#10;Pokud problém přetrvává, obraťte se prosím na podporu a pošlete nám diagnostické hlášení.</translation></message>
    <message id="DownloadFailed_Error_Auth"><translation>Inicializace se nezdařila.&#13;&#10;&#13;&#10;Můžete to zkusit znovu. Dokud nebude inicializace provedena, nemůžete aplikaci používat.&#13;&#10;&#13;&#10;Pokud problém přetrvává, obraťte se prosím na svůj tým podpory a pošlete nám diagnostické hlášení.</translation></message>
    <message id="DownloadFailed_Error_Auth_WithBackup"><translation>Můžete aktualizaci zkusit znovu, nebo pokračovat v práci se stávající konfigurací; aktualizace se pak zopakuje při příštím spuštění aplikace. Do té doby nebudete dostávat nová data; změny již přijatých dat se budou nadále přenášet zpět.&#13;&#10;&#13;&#10;Pokud problém přetrvává, obraťte se prosím na podporu a pošlete nám diagnostické hlášení.</translation></message>
    <message id="DownloadFailed_Error_HubBusyError"><translation>Zkuste prosím inicializaci zopakovat později. Dokud nebude inicializace provedena, nemůžete aplikaci používat.&#13;&#10;Pokud problém přetrvává, obraťte se prosím na podporu a pošlete nám diagnostické hlášení.</translation></message>
    <message id="DownloadFailed_Error_HubBusyErrorWithBackup"><translation>Můžete aktualizaci zkusit později znovu, nebo pokračovat v práci se stávající konfigurací; aktualizace se pak zopakuje při příštím spuštění aplikace. Do té doby nebudete dostávat nová data; změny již přijatých dat se budou nadále přenášet zpět.&#13;&#10;&#13;&#10;Pokud problém přetrvává, obraťte se prosím na podporu a pošlete nám diagnostické hlášení.</translation></message>
    <message id="ContinueWorking"><translation>Pokračovat v práci</translation></message>
    <message id="CloseApp"><translation>Zavřít</translation></message>
    <message id="App_Update_Required"><translation>Je nutná aktualizace aplikace</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded"><translation>Je k dispozici aktualizace obsahu. Chcete-li nový obsah používat, aktualizujte aplikaci na nejnovější verzi.&#13;&#10;&#13;&#10;Pro aktualizaci aplikaci zavřete a stáhněte novou verzi z App Store.</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded_WithBackup"><translation>Je k dispozici aktualizace obsahu. Chcete-li nový obsah používat, aktualizujte aplikaci na nejnovější verzi.&#13;&#10;&#13;&#10;Pokud aplikaci teď aktualizovat nelze, můžete pokračovat v práci s nainstalovanou verzí. Nový obsah pak nebude k dispozici.&#13;&#10;&#13;&#10;Pro aktualizaci aplikaci zavřete a stáhněte novou verzi z App Store.</translation></message>
    <message id="DownloadFailed_Error_NotLoggedIn"><translation>Po zpracování přihlašovacích údajů se něco pokazilo. Nové přihlášení by mělo problém obvykle vyřešit. Pokud přetrvává, obraťte se prosím na podporu a zvažte odeslání hlášení.</translation></message>
    <message id="Download_Messages"><translation>Stahování dat\n&#10;Stahování dat\n&#10;Stahování dat\n&#10;Stahování dat</translation></message>
    <message id="LoadingEnvironment"><translation>Načítání prostředí</translation></message>
    <message id="DownloadViewModel_message_from_assistant"><translation>Dobrý den, {0}, jsem váš asistent.&#10;Chvilku strpení, přizpůsobuji aplikaci potřebám vaší firmy.</translation></message>
    <message id="PreDownloadPromptHeader"><translation>Je nutné stahování</translation></message>
    <message id="PreDownloadPromptText"><translation>Aby bylo možné aplikaci přizpůsobit potřebám vaší firmy, je nutné stáhnout konfigurační balíček {0}.</translation></message>
    <message id="Continue"><translation>Pokračovat</translation></message>
    <message id="HotReloadStatusModel_Disclaimer__experimental_feature_MESSAGE"><translation>(Toto je experimentální funkce. Pokud se stane něco podivného, možná to není vaší chybou, ale naší. V takovém případě aplikaci restartujte.)</translation></message>
    <message id="DatamodelMismatchError"><translation>Je nutný restart aplikace. Je k dispozici aktualizace.</translation></message>
    <message id="SyncDelayedIssue"><translation>Synchronizace se 2 h nezdařila. Zvažte restart.</translation></message>
    <message id="PackageUpdateNotStarted"><translation>Aktualizace se nespustila: {0}. Pracujete s předchozí konfigurací; restartujte pro nový pokus.</translation></message>
    <message id="DownloadFailed_Cause"><translation>Příčina: {0}</translation></message>
    <message id="HotReloadStatus"><translation>Hot Reload {0}</translation></message>
</context>
</TS>
