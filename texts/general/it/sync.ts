<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_Cleanup"><translation>Pulizia delle modifiche</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_cleanup_failed___0_"><translation>Pulizia delle modifiche non riuscita. {0}</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_try_again"><translation>Riproverò</translation></message>
    <message id="ModificationCleanup_Successfully_removed_all_modifications_MESSAGE"><translation>Tutte le modifiche sono state rimosse.</translation></message>
</context>
</TS>
