<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="WizardPageFinalButton"><translation>Cerrar</translation></message>
    <message id="NoContent"><translation>Sin contenido</translation></message>
</context>
</TS>
