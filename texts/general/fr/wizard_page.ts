<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="WizardPageNextButton"><translation>Suivant</translation></message>
    <message id="WizardPageFinishButton"><translation>Terminer</translation></message>
    <message id="WizardPageLeaveTitle"><translation>Certaines de vos modifications ne sont pas valides</translation></message>
</context>
</TS>
