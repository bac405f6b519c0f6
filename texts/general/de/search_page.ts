<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="SearchCategory_Default_Caption"><translation>Sonstige</translation></message>
    <message id="SearchCategory_Default_SummaryText"><translation>{0} Einträge gefunden</translation></message>
    <message id="SearchCharatersTooFew"><translation>Bitte geben Sie mindestens 3 Zeichen pro Suchbegriff ein.&#13;&#10; &#13;&#10;Gültige Kombinationen:&#13;&#10;&quot;fil&quot;&#13;&#10;&quot;001&quot;&#13;&#10;&quot;fil 001&quot;&#13;&#10; &#13;&#10;Ungültige Kombinationen:&#13;&#10;&quot;fi&quot;&#13;&#10;&quot;01&quot;&#13;&#10;&quot;fi 001&quot;&#13;&#10;&quot;fil 01&quot;</translation></message>
    <message id="SearchInputElementModel_HandleException_error_barcode_in_the_edit_field"><translation>Bei der Verwendung des Barcodes im Eingabefeld ist ein Fehler aufgetreten.</translation></message>
    <message id="SearchPage_ErrorMessage"><translation>Fehler, es werden nicht alle Einträge angezeigt</translation></message>
</context>
</TS>
