<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="CustomizingClipboardService_message_generic_content_copied_to_clipboard"><translation>Contenido copiado al portapapeles</translation></message>
    <message id="CustomizingClipboardService_message_specific_content_copied_to_clipboard"><translation>{0} copiado al portapapeles</translation></message>
    <message id="WebServiceCancelButton"><translation>Cancelar</translation></message>
    <message id="WebServiceLoadingContent"><translation>Cargando contenido</translation></message>
</context>
</TS>
