<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="WizardPageNextButton"><translation>Siguiente</translation></message>
    <message id="WizardPageFinishButton"><translation>Finalizar</translation></message>
    <message id="WizardPageLeaveTitle"><translation>Algunos de los cambios que ha realizado no son válidos</translation></message>
</context>
</TS>
