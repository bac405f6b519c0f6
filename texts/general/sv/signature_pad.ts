<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="SignaturePad_SignHere"><translation>Signera här</translation></message>
    <message id="SignaturePad_Clear"><translation>Rensa signatur</translation></message>
    <message id="SignaturePad_Accept"><translation>Klar</translation></message>
    <message id="SignaturePad_Signature"><translation>Signatur</translation></message>
    <message id="SignaturePad_PointerOnly"><translation>För att rita en signatur behövs ett finger, en penna eller en mus.</translation></message>
    <message id="SignaturePad_SaveFailed"><translation>Signaturen kunde inte sparas. Den finns kvar på plattan: försök med Klar igen, eller stäng utan den.</translation></message>
</context>
</TS>
