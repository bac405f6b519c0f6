<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="SearchCategory_Default_Caption"><translation>Other</translation></message>
    <message id="SearchCategory_Default_SummaryText"><translation>Found {0} items</translation></message>
    <message id="SearchCharatersTooFew"><translation>Please enter at least 3 characters per search term.&#13;&#10; &#13;&#10;Valid Combinations:&#13;&#10;&quot;fil&quot;&#13;&#10;&quot;001&quot;&#13;&#10;&quot;fil 001&quot;&#13;&#10; &#13;&#10;Invalid Combinations:&#13;&#10;&quot;fi&quot;&#13;&#10;&quot;01&quot;&#13;&#10;&quot;fi 001&quot;&#13;&#10;&quot;fil 01&quot;</translation></message>
    <message id="SearchInputElementModel_HandleException_error_barcode_in_the_edit_field"><translation>Something went wrong by using the barcode in the edit field.</translation></message>
    <message id="SearchPage_ErrorMessage"><translation>Error, not all entries are shown</translation></message>
</context>
</TS>
