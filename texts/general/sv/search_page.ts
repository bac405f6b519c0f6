<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="SearchCategory_Default_Caption"><translation>Övrigt</translation></message>
    <message id="SearchCategory_Default_SummaryText"><translation>Hittade {0} objekt</translation></message>
    <message id="SearchCharatersTooFew"><translation>Ange minst 3 tecken per sökterm.&#13;&#10; &#13;&#10;Giltiga kombinationer:&#13;&#10;&quot;fil&quot;&#13;&#10;&quot;001&quot;&#13;&#10;&quot;fil 001&quot;&#13;&#10; &#13;&#10;Ogiltiga kombinationer:&#13;&#10;&quot;fi&quot;&#13;&#10;&quot;01&quot;&#13;&#10;&quot;fi 001&quot;&#13;&#10;&quot;fil 01&quot;</translation></message>
    <message id="SearchInputElementModel_HandleException_error_barcode_in_the_edit_field"><translation>Något gick fel när streckkoden användes i redigeringsfältet.</translation></message>
    <message id="SearchPage_ErrorMessage"><translation>Fel, alla poster visas inte</translation></message>
</context>
</TS>
