<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="SignaturePad_SignHere"><translation>Firma qui</translation></message>
    <message id="SignaturePad_Clear"><translation>Cancella firma</translation></message>
    <message id="SignaturePad_Accept"><translation>Fatto</translation></message>
    <message id="SignaturePad_Signature"><translation>Firma</translation></message>
</context>
</TS>
