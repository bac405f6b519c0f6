<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="LoginNoConnectionMessage"><translation>Žádné spojení se serverem</translation></message>
    <message id="LoginGenericErrorMessage"><translation>Server je nedostupný. Zkontrolujte prosím připojení k internetu.&#13;&#10;Pokud problém přetrvává, obraťte se prosím na naši podporu.</translation></message>
    <message id="Retry"><translation>Zkusit znovu</translation></message>
    <message id="Login_OldData_Title"><translation>Je nutná akce</translation></message>
    <message id="FatalErrorState_Header"><translation>Neočekávaná chyba</translation></message>
    <message id="FatalErrorState_Description"><translation>Došlo k neočekávané chybě.</translation></message>
    <message id="SignIn_AuthServerAddressUnusable"><translation>Adresu přihlašovací služby z {0} nelze použít: "{1}". Požádejte svého správce o opravu.</translation></message>
    <message id="SignIn_AuthServerAddressMissing"><translation>Adresa přihlašovací služby není nastavena: chybí {0}. Požádejte svého správce o její nastavení.</translation></message>
    <message id="SignIn_SecureStoreUnusable"><translation>Úložiště přihlášeného uživatele nelze použít. {0}</translation></message>
    <message id="Logout"><translation>Odhlásit se</translation></message>
    <message id="LoggedInUserInfo_Offline_Dialog_Text"><translation>Jste offline nebo je server nedostupný. Pokud se odhlásíte, nebudete se moci znovu přihlásit, dokud nebudete online nebo dokud server nebude opět dostupný.</translation></message>
</context>
</TS>
