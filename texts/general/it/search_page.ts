<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="SearchCategory_Default_Caption"><translation>Altro</translation></message>
    <message id="SearchCategory_Default_SummaryText"><translation>Trovati {0} elementi</translation></message>
    <message id="SearchCharatersTooFew"><translation>Inserire almeno 3 caratteri per termine di ricerca.&#13;&#10; &#13;&#10;Combinazioni valide:&#13;&#10;&quot;fil&quot;&#13;&#10;&quot;001&quot;&#13;&#10;&quot;fil 001&quot;&#13;&#10; &#13;&#10;Combinazioni non valide:&#13;&#10;&quot;fi&quot;&#13;&#10;&quot;01&quot;&#13;&#10;&quot;fi 001&quot;&#13;&#10;&quot;fil 01&quot;</translation></message>
    <message id="SearchInputElementModel_HandleException_error_barcode_in_the_edit_field"><translation>Si è verificato un errore durante l&apos;uso del codice a barre nel campo di modifica.</translation></message>
    <message id="SearchPage_ErrorMessage"><translation>Errore, non tutte le voci sono visualizzate</translation></message>
</context>
</TS>
