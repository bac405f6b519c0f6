<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="CustomizingClipboardService_message_generic_content_copied_to_clipboard"><translation>Obsah byl zkopírován do schránky</translation></message>
    <message id="CustomizingClipboardService_message_specific_content_copied_to_clipboard"><translation>Zkopírováno do schránky: {0}</translation></message>
    <message id="WebServiceCancelButton"><translation>Zrušit</translation></message>
    <message id="WebServiceLoadingContent"><translation>Načítání obsahu</translation></message>
</context>
</TS>
