<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="SearchCategory_Default_Caption"><translation>Otros</translation></message>
    <message id="SearchCategory_Default_SummaryText"><translation>Se encontraron {0} elementos</translation></message>
    <message id="SearchCharatersTooFew"><translation>Introduzca al menos 3 caracteres por término de búsqueda.&#13;&#10; &#13;&#10;Combinaciones válidas:&#13;&#10;&quot;fil&quot;&#13;&#10;&quot;001&quot;&#13;&#10;&quot;fil 001&quot;&#13;&#10; &#13;&#10;Combinaciones no válidas:&#13;&#10;&quot;fi&quot;&#13;&#10;&quot;01&quot;&#13;&#10;&quot;fi 001&quot;&#13;&#10;&quot;fil 01&quot;</translation></message>
    <message id="SearchInputElementModel_HandleException_error_barcode_in_the_edit_field"><translation>Se produjo un error al usar el código de barras en el campo de edición.</translation></message>
    <message id="SearchPage_ErrorMessage"><translation>Error, no se muestran todas las entradas</translation></message>
</context>
</TS>
