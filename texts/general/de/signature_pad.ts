<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="SignaturePad_SignHere"><translation>Hier unterschreiben</translation></message>
    <message id="SignaturePad_Clear"><translation>Unterschrift löschen</translation></message>
    <message id="SignaturePad_Accept"><translation>Fertig</translation></message>
    <message id="SignaturePad_Signature"><translation>Unterschrift</translation></message>
    <message id="SignaturePad_PointerOnly"><translation>Zum Zeichnen einer Unterschrift braucht es einen Finger, einen Stift oder eine Maus.</translation></message>
    <message id="SignaturePad_SaveFailed"><translation>Die Unterschrift konnte nicht gespeichert werden. Sie ist noch auf dem Feld: Tippen Sie erneut auf Fertig oder schließen Sie ohne sie.</translation></message>
</context>
</TS>
