<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="AutoCompleteEdit_NoResults"><translation>Nessun risultato</translation></message>
    <message id="AutoCompleteEdit_ShowAll"><translation>Mostra tutto</translation></message>
    <message id="AutoCompleteEdit_ShowMore"><translation>Mostra altro</translation></message>
    <message id="AutoCompleteEdit_View"><translation>Mostra</translation></message>
    <message id="AutoCompleteEdit_Use"><translation>Usa </translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_Please_choose_an_option"><translation>Scegli un'opzione</translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_No_option_found"><translation>Nessuna opzione trovata</translation></message>
    <message id="AutoCompleteListDetail__Description"><translation>Descrizione</translation></message>
    <message id="AutoCompleteListDetail__Search_Tags"><translation>Tag di ricerca</translation></message>
    <message id="AutoCompleteListDetail__Select"><translation>Seleziona</translation></message>
    <message id="Of"><translation>di</translation></message>
    <message id="AutoCompleteOptionsLoadError"><translation>Si è verificato un errore durante il caricamento delle opzioni.</translation></message>
</context>
</TS>
