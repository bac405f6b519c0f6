<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_Cleanup"><translation>Modification Cleanup</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_cleanup_failed___0_"><translation>Modification cleanup failed. {0}</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_try_again"><translation>I will try again</translation></message>
    <message id="ModificationCleanup_Successfully_removed_all_modifications_MESSAGE"><translation>Successfully removed all modifications.</translation></message>
</context>
</TS>
