<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="LoggedInUserInfo_OpenModifications_Dialog_Text"><translation>Některé vaše změny dat ještě nebyly přeneseny na server. Pokud se odhlásíte, tato data budou ztracena.</translation></message>
    <message id="Login_OldData_Details"><translation>V místním úložišti aplikace došlo k vzácné chybě. Restartujte prosím aplikaci a znovu se přihlaste. Pokud problém přetrvává, aplikaci přeinstalujte a znovu se přihlaste.</translation></message>
</context>
</TS>
