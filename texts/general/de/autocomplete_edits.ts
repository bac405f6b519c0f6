<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="AutoCompleteEdit_NoResults"><translation>Keine Ergebnisse</translation></message>
    <message id="AutoCompleteEdit_ShowAll"><translation>Alle anzeigen</translation></message>
    <message id="AutoCompleteEdit_ShowMore"><translation>Mehr anzeigen</translation></message>
    <message id="AutoCompleteEdit_View"><translation>Anzeigen</translation></message>
    <message id="AutoCompleteEdit_Use"><translation>Übernehmen: </translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_Please_choose_an_option"><translation>Bitte eine Option wählen</translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_No_option_found"><translation>Keine Option gefunden</translation></message>
    <message id="AutoCompleteListDetail__Description"><translation>Beschreibung</translation></message>
    <message id="AutoCompleteListDetail__Search_Tags"><translation>Suchbegriffe</translation></message>
    <message id="AutoCompleteListDetail__Select"><translation>Auswählen</translation></message>
    <message id="Of"><translation>von</translation></message>
    <message id="AutoCompleteOptionsLoadError"><translation>Beim Laden der Optionen ist ein Fehler aufgetreten.</translation></message>
</context>
</TS>
