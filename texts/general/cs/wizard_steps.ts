<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="WizardPageFinalButton"><translation>Zavřít</translation></message>
    <message id="NoContent"><translation>Žádný obsah</translation></message>
</context>
</TS>
