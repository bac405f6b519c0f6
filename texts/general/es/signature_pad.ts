<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="SignaturePad_SignHere"><translation>Firme aquí</translation></message>
    <message id="SignaturePad_Clear"><translation>Borrar firma</translation></message>
    <message id="SignaturePad_Accept"><translation>Listo</translation></message>
    <message id="SignaturePad_Signature"><translation>Firma</translation></message>
    <message id="SignaturePad_PointerOnly"><translation>Para dibujar una firma se necesita un dedo, un lápiz o un ratón.</translation></message>
    <message id="SignaturePad_SaveFailed"><translation>No se pudo guardar la firma. Sigue en el panel: pulse Listo de nuevo o cierre sin ella.</translation></message>
</context>
</TS>
