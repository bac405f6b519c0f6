<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="WizardPageFinalButton"><translation>Close</translation></message>
    <message id="NoContent"><translation>No Content</translation></message>
</context>
</TS>
