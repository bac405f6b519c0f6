<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="AttachmentNotAvailable_Message"><translation>Použijte prosím „Otevřít online“ v nabídce</translation></message>
    <message id="AttachmentNotAvailable_Title"><translation>Příloha není v tomto zařízení k dispozici</translation></message>
</context>
</TS>
