<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="DataLossWarningTitle"><translation>Perte de données possible</translation></message>
    <message id="DataLossWarningDescription"><translation>Toutes les données ajoutées ou modifiées seront perdues si vous quittez la page actuelle sans enregistrer</translation></message>
    <message id="UnsavedEditsWarningTitle"><translation>Modifications non enregistrées</translation></message>
    <message id="WizardPageLeaveOptionLeave"><translation>Abandonner et fermer</translation></message>
    <message id="WizardPageLeaveOptionCancel"><translation>Rester ici</translation></message>
    <message id="InputBlocker"><translation>Cela prend plus de temps que prévu...&#13;&#10;Veuillez nous excuser.</translation></message>
    <message id="ActionThrownAnException"><translation>{0} a levé une exception.</translation></message>
    <message id="ActionThrewAnException"><translation>{0} a levé une exception</translation></message>
    <message id="ActionStillBusy"><translation>L'action précédente est encore occupée ; la page accepte de nouveau les saisies</translation></message>
    <message id="PageTabListFailed"><translation>Un onglet de cette page n’a pas pu être affiché.</translation></message>
    <message id="ErrorPageTitlePage"><translation>Page</translation></message>
    <message id="ErrorPageNoViewModel"><translation>Aucun ViewModel trouvé pour '{0}'.</translation></message>
</context>
</TS>
