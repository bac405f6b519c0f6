<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="CustomizingClipboardService_message_generic_content_copied_to_clipboard"><translation>Contenuto copiato negli appunti</translation></message>
    <message id="CustomizingClipboardService_message_specific_content_copied_to_clipboard"><translation>{0} copiato negli appunti</translation></message>
    <message id="WebServiceCancelButton"><translation>Annulla</translation></message>
    <message id="WebServiceLoadingContent"><translation>Caricamento dei contenuti</translation></message>
</context>
</TS>
