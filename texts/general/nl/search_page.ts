<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="SearchCategory_Default_Caption"><translation>Overig</translation></message>
    <message id="SearchCategory_Default_SummaryText"><translation>{0} items gevonden</translation></message>
    <message id="SearchCharatersTooFew"><translation>Voer ten minste 3 tekens per zoekterm in.&#13;&#10; &#13;&#10;Geldige combinaties:&#13;&#10;&quot;fil&quot;&#13;&#10;&quot;001&quot;&#13;&#10;&quot;fil 001&quot;&#13;&#10; &#13;&#10;Ongeldige combinaties:&#13;&#10;&quot;fi&quot;&#13;&#10;&quot;01&quot;&#13;&#10;&quot;fi 001&quot;&#13;&#10;&quot;fil 01&quot;</translation></message>
    <message id="SearchInputElementModel_HandleException_error_barcode_in_the_edit_field"><translation>Er is iets misgegaan bij het gebruik van de barcode in het invoerveld.</translation></message>
    <message id="SearchPage_ErrorMessage"><translation>Fout, niet alle items worden weergegeven</translation></message>
</context>
</TS>
