<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="SignaturePad_SignHere"><translation>Signez ici</translation></message>
    <message id="SignaturePad_Clear"><translation>Effacer la signature</translation></message>
    <message id="SignaturePad_Accept"><translation>Terminé</translation></message>
    <message id="SignaturePad_Signature"><translation>Signature</translation></message>
</context>
</TS>
