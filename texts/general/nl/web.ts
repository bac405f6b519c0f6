<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="OpenPDFError"><translation>Er is een fout opgetreden bij het openen van dit pdf-bestand.</translation></message>
    <message id="OpenFileError"><translation>Er is een fout opgetreden bij het openen van dit bestand.</translation></message>
</context>
</TS>
