<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="WizardPageNextButton"><translation>Další</translation></message>
    <message id="WizardPageFinishButton"><translation>Dokončit</translation></message>
    <message id="WizardPageLeaveTitle"><translation>Některé provedené změny nejsou platné</translation></message>
</context>
</TS>
