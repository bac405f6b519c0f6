<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="AutoCompleteEdit_NoResults"><translation>No Results</translation></message>
    <message id="AutoCompleteEdit_ShowAll"><translation>View All</translation></message>
    <message id="AutoCompleteEdit_ShowMore"><translation>View More</translation></message>
    <message id="AutoCompleteEdit_View"><translation>View</translation></message>
    <message id="AutoCompleteEdit_Use"><translation>Use </translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_Please_choose_an_option"><translation>Please choose an option</translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_No_option_found"><translation>No option found</translation></message>
    <message id="AutoCompleteListDetail__Description"><translation>Description</translation></message>
    <message id="AutoCompleteListDetail__Search_Tags"><translation>Search Tags</translation></message>
    <message id="AutoCompleteListDetail__Select"><translation>Select</translation></message>
    <message id="Of"><translation>of</translation></message>
    <message id="AutoCompleteOptionsLoadError"><translation>Error occurred while loading options.</translation></message>
</context>
</TS>
