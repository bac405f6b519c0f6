<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="SignaturePad_SignHere"><translation>Sign Here</translation></message>
    <message id="SignaturePad_Clear"><translation>Clear Signature</translation></message>
    <message id="SignaturePad_Accept"><translation>Done</translation></message>
    <message id="SignaturePad_Signature"><translation>Signature</translation></message>
    <message id="SignaturePad_PointerOnly"><translation>Drawing a signature needs a finger, a pen or a mouse.</translation></message>
    <message id="SignaturePad_SaveFailed"><translation>The signature could not be saved. It is still on the pad: try Done again, or Close to leave without it.</translation></message>
</context>
</TS>
