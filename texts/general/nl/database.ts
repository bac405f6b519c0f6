<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="LoggedInUserInfo_OpenModifications_Dialog_Text"><translation>Nog niet al uw gegevenswijzigingen zijn naar de server overgebracht. Als u zich afmeldt, gaan deze gegevens verloren.</translation></message>
    <message id="Login_OldData_Details"><translation>Er is een zeldzaam probleem opgetreden in de lokale opslag van de app. Start de app opnieuw en meld u opnieuw aan. Blijft het probleem bestaan, installeer de app dan opnieuw en meld u opnieuw aan.</translation></message>
</context>
</TS>
