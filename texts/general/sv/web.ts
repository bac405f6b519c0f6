<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="OpenPDFError"><translation>Det gick inte att öppna den här PDF-filen.</translation></message>
    <message id="OpenFileError"><translation>Det gick inte att öppna den här filen.</translation></message>
</context>
</TS>
