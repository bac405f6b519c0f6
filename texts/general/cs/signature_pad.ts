<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="SignaturePad_SignHere"><translation>Podepište se zde</translation></message>
    <message id="SignaturePad_Clear"><translation>Smazat podpis</translation></message>
    <message id="SignaturePad_Accept"><translation>Hotovo</translation></message>
    <message id="SignaturePad_Signature"><translation>Podpis</translation></message>
    <message id="SignaturePad_PointerOnly"><translation>K nakreslení podpisu je potřeba prst, pero nebo myš.</translation></message>
    <message id="SignaturePad_SaveFailed"><translation>Podpis se nepodařilo uložit. Je stále na podložce: zkuste znovu Hotovo, nebo zavřete bez něj.</translation></message>
</context>
</TS>
