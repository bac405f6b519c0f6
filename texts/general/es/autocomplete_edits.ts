<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="AutoCompleteEdit_NoResults"><translation>Sin resultados</translation></message>
    <message id="AutoCompleteEdit_ShowAll"><translation>Ver todo</translation></message>
    <message id="AutoCompleteEdit_ShowMore"><translation>Ver más</translation></message>
    <message id="AutoCompleteEdit_View"><translation>Ver</translation></message>
    <message id="AutoCompleteEdit_Use"><translation>Usar </translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_Please_choose_an_option"><translation>Elija una opción</translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_No_option_found"><translation>No se encontró ninguna opción</translation></message>
    <message id="AutoCompleteListDetail__Description"><translation>Descripción</translation></message>
    <message id="AutoCompleteListDetail__Search_Tags"><translation>Etiquetas de búsqueda</translation></message>
    <message id="AutoCompleteListDetail__Select"><translation>Seleccionar</translation></message>
    <message id="Of"><translation>de</translation></message>
    <message id="AutoCompleteOptionsLoadError"><translation>Se produjo un error al cargar las opciones.</translation></message>
</context>
</TS>
