<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="ScannerGetResultsNoElements"><translation>Aucun résultat pour ce code-barres</translation></message>
    <message id="ScannerGetResultsErrorMessage"><translation>Le code-barres n'a pas pu être traité</translation></message>
    <message id="Scanner_NoCamera"><translation>Aucune caméra n'est disponible pour la numérisation.</translation></message>
    <message id="Scanner_Sound"><translation>Son</translation></message>
    <message id="Scanner_ScanMode"><translation>Mode de numérisation</translation></message>
    <message id="Scanner_HoldToScan"><translation>Maintenir pour numériser</translation></message>
    <message id="Scanner_Title"><translation>Scanner</translation></message>
    <message id="Scanner_AutoScanMode"><translation>Mode de numérisation automatique</translation></message>
    <message id="Scanner_Torch"><translation>Lampe</translation></message>
    <message id="Scanner_Send"><translation>Envoyer les codes scannés</translation></message>
    <message id="Scanner_Delete"><translation>Retirer {0} de la liste</translation></message>
    <message id="Scanner_Codes"><translation>Codes scannés</translation></message>
    <message id="BarcodeProcessingFailed"><translation>Une exception s'est produite dans la fonction barcodeProcessing. Voir le journal.</translation></message>
</context>
</TS>
