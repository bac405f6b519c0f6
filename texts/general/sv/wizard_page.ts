<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="WizardPageNextButton"><translation>Nästa</translation></message>
    <message id="WizardPageFinishButton"><translation>Slutför</translation></message>
    <message id="WizardPageLeaveTitle"><translation>Vissa av dina ändringar är inte giltiga</translation></message>
</context>
</TS>
