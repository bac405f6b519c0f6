<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_Cleanup"><translation>Nettoyage des modifications</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_cleanup_failed___0_"><translation>Le nettoyage des modifications a échoué. {0}</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_try_again"><translation>Je vais réessayer</translation></message>
    <message id="ModificationCleanup_Successfully_removed_all_modifications_MESSAGE"><translation>Toutes les modifications ont été supprimées.</translation></message>
</context>
</TS>
