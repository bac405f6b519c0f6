<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="WizardPageNextButton"><translation>Avanti</translation></message>
    <message id="WizardPageFinishButton"><translation>Fine</translation></message>
    <message id="WizardPageLeaveTitle"><translation>Alcune modifiche apportate non sono valide</translation></message>
</context>
</TS>
