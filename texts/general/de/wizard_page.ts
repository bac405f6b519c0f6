<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="WizardPageNextButton"><translation>Weiter</translation></message>
    <message id="WizardPageFinishButton"><translation>Abschließen</translation></message>
    <message id="WizardPageLeaveTitle"><translation>Einige Ihrer Änderungen sind ungültig</translation></message>
</context>
</TS>
