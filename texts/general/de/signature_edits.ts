<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="SignaturePadImagePlaceholder"><translation>Zum Unterschreiben hier tippen</translation></message>
    <message id="SignatureEdit_SignatureMandatory"><translation>Die Unterschrift ist erforderlich</translation></message>
</context>
</TS>
