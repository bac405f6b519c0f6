<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="SignaturePad_SignHere"><translation>Firma qui</translation></message>
    <message id="SignaturePad_Clear"><translation>Cancella firma</translation></message>
    <message id="SignaturePad_Accept"><translation>Fatto</translation></message>
    <message id="SignaturePad_Signature"><translation>Firma</translation></message>
    <message id="SignaturePad_PointerOnly"><translation>Per disegnare una firma servono un dito, una penna o un mouse.</translation></message>
    <message id="SignaturePad_SaveFailed"><translation>Impossibile salvare la firma. È ancora sul riquadro: riprovi Fatto oppure chiuda senza di essa.</translation></message>
</context>
</TS>
