<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="CustomizingClipboardService_message_generic_content_copied_to_clipboard"><translation>Inhalt wurde in die Zwischenablage kopiert</translation></message>
    <message id="CustomizingClipboardService_message_specific_content_copied_to_clipboard"><translation>{0} in die Zwischenablage kopiert</translation></message>
    <message id="WebServiceCancelButton"><translation>Abbrechen</translation></message>
    <message id="WebServiceLoadingContent"><translation>Inhalt wird geladen</translation></message>
</context>
</TS>
