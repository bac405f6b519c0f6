<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="LoggedInUserInfo_OpenModifications_Dialog_Text"><translation>Non tutte le modifiche ai dati sono state ancora trasferite al server. Se esci, questi dati andranno persi.</translation></message>
    <message id="Login_OldData_Details"><translation>Si è verificato un raro problema nella memoria locale dell&apos;app. Riavvia l&apos;app e accedi di nuovo. Se il problema persiste, reinstalla l&apos;app e accedi di nuovo.</translation></message>
</context>
</TS>
