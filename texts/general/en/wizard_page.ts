<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="WizardPageNextButton"><translation>Next</translation></message>
    <message id="WizardPageFinishButton"><translation>Finish</translation></message>
    <message id="WizardPageLeaveTitle"><translation>Some changes you made are not valid</translation></message>
</context>
</TS>
