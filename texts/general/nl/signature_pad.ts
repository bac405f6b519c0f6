<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="SignaturePad_SignHere"><translation>Hier ondertekenen</translation></message>
    <message id="SignaturePad_Clear"><translation>Handtekening wissen</translation></message>
    <message id="SignaturePad_Accept"><translation>Gereed</translation></message>
    <message id="SignaturePad_Signature"><translation>Handtekening</translation></message>
    <message id="SignaturePad_PointerOnly"><translation>Voor het tekenen van een handtekening is een vinger, een pen of een muis nodig.</translation></message>
    <message id="SignaturePad_SaveFailed"><translation>De handtekening kon niet worden opgeslagen. Ze staat nog op het vlak: probeer Gereed opnieuw, of sluit zonder.</translation></message>
</context>
</TS>
