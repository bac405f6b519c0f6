<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="AutoCompleteEdit_NoResults"><translation>Geen resultaten</translation></message>
    <message id="AutoCompleteEdit_ShowAll"><translation>Alles weergeven</translation></message>
    <message id="AutoCompleteEdit_ShowMore"><translation>Meer weergeven</translation></message>
    <message id="AutoCompleteEdit_View"><translation>Weergeven</translation></message>
    <message id="AutoCompleteEdit_Use"><translation>Gebruik </translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_Please_choose_an_option"><translation>Kies een optie</translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_No_option_found"><translation>Geen optie gevonden</translation></message>
    <message id="AutoCompleteListDetail__Description"><translation>Beschrijving</translation></message>
    <message id="AutoCompleteListDetail__Search_Tags"><translation>Zoektermen</translation></message>
    <message id="AutoCompleteListDetail__Select"><translation>Selecteren</translation></message>
    <message id="Of"><translation>van</translation></message>
    <message id="AutoCompleteOptionsLoadError"><translation>Er is een fout opgetreden bij het laden van de opties.</translation></message>
</context>
</TS>
