<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="WizardPageFinalButton"><translation>Stäng</translation></message>
    <message id="NoContent"><translation>Inget innehåll</translation></message>
</context>
</TS>
