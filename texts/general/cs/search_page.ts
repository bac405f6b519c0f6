<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="SearchCategory_Default_Caption"><translation>Ostatní</translation></message>
    <message id="SearchCategory_Default_SummaryText"><translation>Nalezeno položek: {0}</translation></message>
    <message id="SearchCharatersTooFew"><translation>Zadejte prosím alespoň 3 znaky na každý hledaný výraz.&#13;&#10; &#13;&#10;Platné kombinace:&#13;&#10;&quot;fil&quot;&#13;&#10;&quot;001&quot;&#13;&#10;&quot;fil 001&quot;&#13;&#10; &#13;&#10;Neplatné kombinace:&#13;&#10;&quot;fi&quot;&#13;&#10;&quot;01&quot;&#13;&#10;&quot;fi 001&quot;&#13;&#10;&quot;fil 01&quot;</translation></message>
    <message id="SearchInputElementModel_HandleException_error_barcode_in_the_edit_field"><translation>Při použití čárového kódu v poli pro úpravy došlo k chybě.</translation></message>
    <message id="SearchPage_ErrorMessage"><translation>Chyba, nezobrazují se všechny položky</translation></message>
</context>
</TS>
