<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="CustomizingClipboardService_message_generic_content_copied_to_clipboard"><translation>Innehållet kopierades till urklipp</translation></message>
    <message id="CustomizingClipboardService_message_specific_content_copied_to_clipboard"><translation>{0} kopierades till urklipp</translation></message>
    <message id="WebServiceCancelButton"><translation>Avbryt</translation></message>
    <message id="WebServiceLoadingContent"><translation>Läser in innehåll</translation></message>
</context>
</TS>
