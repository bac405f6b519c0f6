<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="WizardPageFinalButton"><translation>Sluiten</translation></message>
    <message id="NoContent"><translation>Geen inhoud</translation></message>
</context>
</TS>
