<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="WizardPageFinalButton"><translation>Schließen</translation></message>
    <message id="NoContent"><translation>Kein Inhalt</translation></message>
</context>
</TS>
