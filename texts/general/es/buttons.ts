<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="Done"><translation>Listo</translation></message>
    <message id="SendReportButton"><translation>Enviar informe</translation></message>
</context>
</TS>
