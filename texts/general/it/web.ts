<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="OpenPDFError"><translation>Si è verificato un errore durante l&apos;apertura di questo file PDF.</translation></message>
    <message id="OpenFileError"><translation>Si è verificato un errore durante l&apos;apertura di questo file.</translation></message>
</context>
</TS>
