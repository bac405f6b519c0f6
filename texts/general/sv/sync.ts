<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_Cleanup"><translation>Rensning av ändringar</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_cleanup_failed___0_"><translation>Rensningen av ändringar misslyckades. {0}</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_try_again"><translation>Jag försöker igen</translation></message>
    <message id="ModificationCleanup_Successfully_removed_all_modifications_MESSAGE"><translation>Alla ändringar har tagits bort.</translation></message>
</context>
</TS>
