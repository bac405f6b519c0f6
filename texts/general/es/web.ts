<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="OpenPDFError"><translation>Se ha producido un error al abrir este archivo PDF.</translation></message>
    <message id="OpenFileError"><translation>Se ha producido un error al abrir este archivo.</translation></message>
</context>
</TS>
