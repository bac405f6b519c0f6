<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="AutoCompleteEdit_NoResults"><translation>Aucun résultat</translation></message>
    <message id="AutoCompleteEdit_ShowAll"><translation>Tout afficher</translation></message>
    <message id="AutoCompleteEdit_ShowMore"><translation>Afficher plus</translation></message>
    <message id="AutoCompleteEdit_View"><translation>Afficher</translation></message>
    <message id="AutoCompleteEdit_Use"><translation>Utiliser </translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_Please_choose_an_option"><translation>Veuillez choisir une option</translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_No_option_found"><translation>Aucune option trouvée</translation></message>
    <message id="AutoCompleteListDetail__Description"><translation>Description</translation></message>
    <message id="AutoCompleteListDetail__Search_Tags"><translation>Mots-clés de recherche</translation></message>
    <message id="AutoCompleteListDetail__Select"><translation>Sélectionner</translation></message>
    <message id="Of"><translation>sur</translation></message>
    <message id="AutoCompleteOptionsLoadError"><translation>Une erreur s'est produite lors du chargement des options.</translation></message>
</context>
</TS>
