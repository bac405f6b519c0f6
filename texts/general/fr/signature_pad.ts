<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="SignaturePad_SignHere"><translation>Signez ici</translation></message>
    <message id="SignaturePad_Clear"><translation>Effacer la signature</translation></message>
    <message id="SignaturePad_Accept"><translation>Terminé</translation></message>
    <message id="SignaturePad_Signature"><translation>Signature</translation></message>
    <message id="SignaturePad_PointerOnly"><translation>Pour dessiner une signature, il faut un doigt, un stylet ou une souris.</translation></message>
    <message id="SignaturePad_SaveFailed"><translation>La signature n'a pas pu être enregistrée. Elle est toujours sur le pavé : réessayez Terminé, ou fermez sans elle.</translation></message>
</context>
</TS>
