<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="CustomizingClipboardService_message_generic_content_copied_to_clipboard"><translation>Content was copied to clipboard</translation></message>
    <message id="CustomizingClipboardService_message_specific_content_copied_to_clipboard"><translation>{0} copied to clipboard</translation></message>
    <message id="WebServiceCancelButton"><translation>Cancel</translation></message>
    <message id="WebServiceLoadingContent"><translation>Loading content</translation></message>
</context>
</TS>
