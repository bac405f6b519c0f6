<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="CustomizingClipboardService_message_generic_content_copied_to_clipboard"><translation>Contenu copié dans le presse-papiers</translation></message>
    <message id="CustomizingClipboardService_message_specific_content_copied_to_clipboard"><translation>{0} copié dans le presse-papiers</translation></message>
    <message id="WebServiceCancelButton"><translation>Annuler</translation></message>
    <message id="WebServiceLoadingContent"><translation>Chargement du contenu</translation></message>
</context>
</TS>
