<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_Cleanup"><translation>Änderungen bereinigen</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_cleanup_failed___0_"><translation>Die Bereinigung der Änderungen ist fehlgeschlagen. {0}</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_try_again"><translation>Ich versuche es erneut</translation></message>
    <message id="ModificationCleanup_Successfully_removed_all_modifications_MESSAGE"><translation>Alle Änderungen wurden erfolgreich entfernt.</translation></message>
</context>
</TS>
