<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="OpenPDFError"><translation>Beim Öffnen dieser PDF-Datei ist ein Fehler aufgetreten.</translation></message>
    <message id="OpenFileError"><translation>Beim Öffnen dieser Datei ist ein Fehler aufgetreten.</translation></message>
</context>
</TS>
