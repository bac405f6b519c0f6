<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_Cleanup"><translation>Vyčištění změn</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_cleanup_failed___0_"><translation>Vyčištění změn se nezdařilo. {0}</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_try_again"><translation>Zkusím to znovu</translation></message>
    <message id="ModificationCleanup_Successfully_removed_all_modifications_MESSAGE"><translation>Všechny změny byly úspěšně odebrány.</translation></message>
</context>
</TS>
