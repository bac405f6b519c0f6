<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="CustomizingClipboardService_message_generic_content_copied_to_clipboard"><translation>Inhoud gekopieerd naar het klembord</translation></message>
    <message id="CustomizingClipboardService_message_specific_content_copied_to_clipboard"><translation>{0} gekopieerd naar het klembord</translation></message>
    <message id="WebServiceCancelButton"><translation>Annuleren</translation></message>
    <message id="WebServiceLoadingContent"><translation>Inhoud laden</translation></message>
</context>
</TS>
