<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="WizardPageNextButton"><translation>Volgende</translation></message>
    <message id="WizardPageFinishButton"><translation>Voltooien</translation></message>
    <message id="WizardPageLeaveTitle"><translation>Sommige wijzigingen die u hebt aangebracht zijn niet geldig</translation></message>
</context>
</TS>
