<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="AutoCompleteEdit_NoResults"><translation>Inga resultat</translation></message>
    <message id="AutoCompleteEdit_ShowAll"><translation>Visa alla</translation></message>
    <message id="AutoCompleteEdit_ShowMore"><translation>Visa fler</translation></message>
    <message id="AutoCompleteEdit_View"><translation>Visa</translation></message>
    <message id="AutoCompleteEdit_Use"><translation>Använd </translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_Please_choose_an_option"><translation>Välj ett alternativ</translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_No_option_found"><translation>Inget alternativ hittades</translation></message>
    <message id="AutoCompleteListDetail__Description"><translation>Beskrivning</translation></message>
    <message id="AutoCompleteListDetail__Search_Tags"><translation>Söktaggar</translation></message>
    <message id="AutoCompleteListDetail__Select"><translation>Välj</translation></message>
    <message id="Of"><translation>av</translation></message>
    <message id="AutoCompleteOptionsLoadError"><translation>Ett fel uppstod när alternativen lästes in.</translation></message>
</context>
</TS>
