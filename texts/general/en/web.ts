<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="OpenPDFError"><translation>There was an error opening this PDF file. </translation></message>
    <message id="OpenFileError"><translation>There was an error opening this file.</translation></message>
</context>
</TS>
