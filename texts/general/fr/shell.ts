<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="More"><translation>Plus</translation></message>
    <message id="NoActionsAvailable"><translation>Aucune action disponible</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_activated"><translation>Vue partagée activée</translation></message>
    <message id="PageContainer_SetSideBarActive_Split_view_deactivated"><translation>Vue partagée désactivée</translation></message>
    <message id="IAmOrbek"><translation>Bonjour, je suis Orbek,&#13;&#10;votre assistant personnel</translation></message>
    <message id="OrbekSupportsYou"><translation>Je vous aide dans vos tâches quotidiennes.</translation></message>
    <message id="OrbekWorksForYou"><translation>Je travaille pour vous en arrière-plan et vous fournis des informations et des actions adaptées au contexte.</translation></message>
    <message id="OrbekNotFullyActivated"><translation>Je ne suis pas encore entièrement activé. Restez à l&apos;écoute et suivez mes progrès.</translation></message>
    <message id="CommandLineArgumentsTitle"><translation>Arguments de la ligne de commande :</translation></message>
    <message id="ApplicationLink_CannotOpen"><translation>Impossible d&apos;ouvrir ce lien.</translation></message>
</context>
</TS>
