<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="WizardPageFinalButton"><translation>Chiudi</translation></message>
    <message id="NoContent"><translation>Nessun contenuto</translation></message>
</context>
</TS>
