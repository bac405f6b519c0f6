<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="SearchCategory_Default_Caption"><translation>Autres</translation></message>
    <message id="SearchCategory_Default_SummaryText"><translation>{0} éléments trouvés</translation></message>
    <message id="SearchCharatersTooFew"><translation>Veuillez saisir au moins 3 caractères par terme de recherche.&#13;&#10; &#13;&#10;Combinaisons valides:&#13;&#10;&quot;fil&quot;&#13;&#10;&quot;001&quot;&#13;&#10;&quot;fil 001&quot;&#13;&#10; &#13;&#10;Combinaisons non valides:&#13;&#10;&quot;fi&quot;&#13;&#10;&quot;01&quot;&#13;&#10;&quot;fi 001&quot;&#13;&#10;&quot;fil 01&quot;</translation></message>
    <message id="SearchInputElementModel_HandleException_error_barcode_in_the_edit_field"><translation>Une erreur s&apos;est produite lors de l&apos;utilisation du code-barres dans le champ de saisie.</translation></message>
    <message id="SearchPage_ErrorMessage"><translation>Erreur, toutes les entrées ne sont pas affichées</translation></message>
</context>
</TS>
