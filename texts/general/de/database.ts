<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="LoggedInUserInfo_OpenModifications_Dialog_Text"><translation>Noch wurden nicht alle Ihre Datenänderungen an den Server übertragen. Wenn Sie sich abmelden, gehen diese Daten verloren.</translation></message>
    <message id="Login_OldData_Details"><translation>Beim lokalen Speicher der App ist ein seltener Fehler aufgetreten. Bitte starten Sie die App neu und melden Sie sich erneut an. Besteht das Problem weiterhin, installieren Sie die App bitte neu und melden Sie sich erneut an.</translation></message>
</context>
</TS>
