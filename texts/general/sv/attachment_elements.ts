<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="AttachmentNotAvailable_Message"><translation>Använd ”Öppna online” i menyn</translation></message>
    <message id="AttachmentNotAvailable_Title"><translation>Bilagan är inte tillgänglig på den här enheten</translation></message>
</context>
</TS>
