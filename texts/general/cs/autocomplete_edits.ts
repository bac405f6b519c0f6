<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="AutoCompleteEdit_NoResults"><translation>Žádné výsledky</translation></message>
    <message id="AutoCompleteEdit_ShowAll"><translation>Zobrazit vše</translation></message>
    <message id="AutoCompleteEdit_ShowMore"><translation>Zobrazit více</translation></message>
    <message id="AutoCompleteEdit_View"><translation>Zobrazit</translation></message>
    <message id="AutoCompleteEdit_Use"><translation>Použít </translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_Please_choose_an_option"><translation>Vyberte prosím možnost</translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_No_option_found"><translation>Nebyla nalezena žádná možnost</translation></message>
    <message id="AutoCompleteListDetail__Description"><translation>Popis</translation></message>
    <message id="AutoCompleteListDetail__Search_Tags"><translation>Hledané výrazy</translation></message>
    <message id="AutoCompleteListDetail__Select"><translation>Vybrat</translation></message>
    <message id="Of"><translation>z</translation></message>
    <message id="AutoCompleteOptionsLoadError"><translation>Při načítání možností došlo k chybě.</translation></message>
</context>
</TS>
