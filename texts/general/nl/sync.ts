<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_Cleanup"><translation>Wijzigingen opschonen</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_cleanup_failed___0_"><translation>Het opschonen van de wijzigingen is mislukt. {0}</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_try_again"><translation>Ik probeer het opnieuw</translation></message>
    <message id="ModificationCleanup_Successfully_removed_all_modifications_MESSAGE"><translation>Alle wijzigingen zijn verwijderd.</translation></message>
</context>
</TS>
